#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/hud/DragRace_HUD.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/series/ChallengeSeries_Racing_Data.h"
#include "game/racing/template/Markers.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

// A returning player on the desert map, past every lesson, with a wallet on disk.
class RaceFlow : public GarageSceneFixture {
 protected:
  static constexpr int kMoney = 10000, kXP = 0;

  void SetUp() override {
    GarageSceneFixture::SetUp();
    SeedGuest("R1");
    WriteText(Account() + "Tutorial/GameTutorial.json",
              R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1,"FirstRaceTutorialsIndx":1})");
    Files::CreateDirectories(Account() + "PlayerData/");
    ASSERT_TRUE(SaveFile::Write(Account() + "PlayerData/PlayerData.json", PlayerData_Database(5, kMoney, 0, kXP, 0, 0)));
    ASSERT_TRUE(DirectSceneStart::Launch("DesertEnvironment"));
    Run(10.0f);
    launcher = GamePlayRacing_Master::instance.get();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(Gameplay_Master::instance && Gameplay_Master::instance->Player);
  }
  std::string Account() const { return Root() + "R1/"; }
  GameObject* Car() const { return Gameplay_Master::instance->Player.get(); }

  // Joins and waits through the grid and the countdown to the start.
  RaceTypeComponent* JoinAndStart(const std::string& race) {
    EXPECT_TRUE(launcher->JoinRaceAt(race)) << race;
    RaceTypeComponent* running = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (running = launcher->RunningRace()) && running->ActiveRacing; }, 20.0f))
        << race << " never started";
    return running;
  }
  // The car put over each waypoint in turn and then over the finish line.
  void DriveThrough(RaceTypeComponent& race) {
    GameObject* root = race.gameObject();
    auto put = [&](GameObject* marker) {
      auto* body = Car()->GetComponent<RigidBody>();
      const glm::vec3 at = marker->transform()->position() + glm::vec3(0, 0.6f, 0);
      body->SetPosition(at);
      body->SetRotation(marker->transform()->rotation());
      body->SetVelocity(glm::vec3(0));
      Run(0.25f);
    };
    for (Waypoints_Ref* w : root->GetComponentsInChildren<Waypoints_Ref>(true)) put(w->gameObject());
    std::vector<FinishLine*> finish = root->GetComponentsInChildren<FinishLine>(true);
    ASSERT_FALSE(finish.empty());
    put(finish[0]->gameObject());
  }
  PlayerData_Database Wallet() const {
    PlayerData_Database w;
    EXPECT_EQ(SaveFile::Read(Account() + "PlayerData/PlayerData.json", w), LoadResult::Loaded);
    return w;
  }

  GamePlayRacing_Master* launcher = nullptr;
};

// Join from the command line's path, the grid and countdown, the race to its finish, the
// results paying the race, quit to free drive, and the series file holding the win.
TEST_F(RaceFlow, ASprintWonFromTheGridToTheSeriesFile) {
  RaceTypeComponent* race = JoinAndStart("Dune_Crew/Sprint_Racing_1");
  ASSERT_NE(race, nullptr);
  auto* trigger = Car()->GetComponent<Car_RacingTrigger>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->inRacing);
  DriveThrough(*race);
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  ASSERT_TRUE(RunUntil([&] { return results->isRaceFinishLine_Stage; }, 10.0f)) << "no result";
  EXPECT_TRUE(results->isWin);
  EXPECT_EQ(results->PlayerPosition, 1);
  ASSERT_TRUE(RunUntil([&] { return Wallet().Player_Money > kMoney; }, 5.0f)) << "the wallet never took the reward";
  const int paid = Wallet().Player_Money - kMoney;
  EXPECT_GE(paid, race->RaceReward_Money);

  results->RacingStatusManager_QuitRace();
  ASSERT_TRUE(RunUntil([&] { return !launcher->inRacing && !launcher->CarInRace(Car()); }, 10.0f)) << "never left";
  Run(3.0f);
  EXPECT_EQ(Wallet().Player_Money - kMoney, paid) << "booked once";
  ChallengeSeries_Racing_Data series;
  ASSERT_EQ(SaveFile::Read(Account() + "RacingData/ZIZ_RacingData.json", series), LoadResult::Loaded);
  ASSERT_FALSE(series.challengeSeries_Racing_Profiles.empty());
  EXPECT_EQ(series.challengeSeries_Racing_Profiles[0].Boss_Races_Status[1], 1);
}

// A drag on the throttle alone, shifting up in the gauge's band: the lane steers the car to
// the line, each shift is graded, and the result pays the race.
TEST_F(RaceFlow, ADragDrivenOnThrottleAndShiftsToTheFinish) {
  RaceTypeComponent* race = JoinAndStart("Dune_Crew/Drag_Racing_1");
  ASSERT_NE(race, nullptr);
  ASSERT_EQ(race->type(), RacingTypesProfile::RacingTypes::Drag);
  DragRace_HUD* gauge = DragRace_HUD::instance.get();
  ASSERT_TRUE(gauge && gauge->isDragRaceMode);
  auto* hub = Car()->GetComponent<CarController>();
  const velmora::Car* simulation = Car()->GetComponent<velmora::Car>();
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  std::vector<std::string> lines;
  Log::SetCapture([&](LogLevel, const std::string& line) { lines.push_back(line); }, true);
  ScriptedInput::Set("Vehicle/Throttle", 1.0f);
  int shifts = 0;
  const bool finished = RunUntil(
      [&] {
        ScriptedInput::Clear("Vehicle/ShiftUp");
        if (gauge->isPerfectShift && hub->Gear >= 1) {
          ScriptedInput::Set("Vehicle/ShiftUp", 1.0f);
          ++shifts;
        }
        return results->isRaceFinishLine_Stage;
      },
      60.0f);
  ScriptedInput::ClearAll();
  Log::SetCapture(nullptr, true);
  ASSERT_TRUE(finished) << "no result; gear " << hub->Gear << " rpm " << simulation->rpm;
  EXPECT_GT(shifts, 0);
  int graded = 0;
  for (const std::string& line : lines) {
    if (line.rfind("drag: shift ", 0) == 0) {
      ++graded;
      EXPECT_NE(line.find(" Perfect"), std::string::npos) << line;
    }
    if (line.rfind("race: ", 0) == 0) EXPECT_EQ(line.rfind("race: Drag finished place 1 of ", 0), 0u) << line;
  }
  EXPECT_GT(graded, 0);
  EXPECT_TRUE(results->isWin);
  EXPECT_GT(Wallet().Player_Money, kMoney) << "paid through the map's fold";
}

}  // namespace
