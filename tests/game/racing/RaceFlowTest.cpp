#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/icons/RacesContainer_Ref.h"
#include "game/racing/series/ChallengeSeries_Racing_Master.h"
#include "game/racing/series/QuickRacesProfile_Database.h"
#include "game/racing/series/QuickRaces_Master.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/template/AiPositions_Ref.h"
#include "game/racing/ai/Ai_AutoDrive.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/series/ChallengeSeries_Racing_Data.h"
#include "game/racing/progress/ProgressSplineController.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/types/Drift_Racing.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "game/cars/mechanics/Car_DriftingProfile.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/session/MapRaces.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/respawn/GameplayPlayerRespawn_Master.h"
#include "engine/ui/Button.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "support/RaceSceneFixture.h"

using namespace velmora;

namespace {

// A returning player on the desert map, past every lesson, with a wallet on disk.
class RaceFlow : public RaceSceneFixture {
 protected:
  static constexpr int kMoney = 10000, kXP = 0;

  void SetUp() override {
    RaceSceneFixture::SetUp();
    ASSERT_TRUE(HomeSaves::Learner(Root(), "R1", HomeSaves::kFirstRaceDone));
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
    std::vector<std::string> counter;
    EXPECT_TRUE(RunUntil(
        [&] {
          if (counter.empty() || counter.back() != Ui()->Racing_Counter->text) counter.push_back(Ui()->Racing_Counter->text);
          return (running = launcher->RunningRace()) && running->ActiveRacing;
        },
        20.0f))
        << race << " never started";
    EXPECT_NE(std::find(counter.begin(), counter.end(), "1"), counter.end()) << "the count reads down to 1";
    EXPECT_EQ(std::find(counter.begin(), counter.end(), "0"), counter.end()) << "and never 0";
    return running;
  }
  PlayerData_Database Wallet() const {
    PlayerData_Database w;
    EXPECT_EQ(SaveFile::Read(Account() + "PlayerData/PlayerData.json", w), LoadResult::Loaded);
    return w;
  }

  RaceIconProfile* Icon(const std::string& race) const { return launcher->FindRace(race); }
  Shared_Ui_Master* Ui() const { return Shared_Ui_Master::instance.get(); }
  bool CardUp() const { return Ui()->WorldRacingContainer->activeSelf(); }
  bool RaceIconsAway() const {
    auto* icons = ChallengeSeries_Racing_Master::instance->gameObject()->GetComponentInChildren<RacesContainer_Ref>(true);
    return icons && icons->transform()->localPosition() != glm::vec3(0.0f);
  }
  GamePlayRacing_Master* launcher = nullptr;
};

// Join from the command line's path, the grid and countdown, the race to its finish, the
// results paying the race, quit to free drive, and the series file holding the win.
TEST_F(RaceFlow, ASprintWonFromTheGridToTheSeriesFile) {
  RaceTypeComponent* race = JoinAndStart("Dune_Crew/Sprint_Racing_1");
  ASSERT_NE(race, nullptr);
  // In the race the minimap's edge icons and the map's race icons are put away.
  EXPECT_FALSE(Ui()->DynamicMiniMapIndicatorsContainer->activeSelf());
  EXPECT_FALSE(Ui()->StaticMinimapIndicatorContainer->activeSelf());
  EXPECT_TRUE(RaceIconsAway());
  auto* trigger = Car()->GetComponent<Car_RacingTrigger>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->inRacing);
  DriveThrough(*Car(), *race);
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
  EXPECT_TRUE(Ui()->DynamicMiniMapIndicatorsContainer->activeSelf());
  EXPECT_TRUE(Ui()->StaticMinimapIndicatorContainer->activeSelf());
  EXPECT_FALSE(RaceIconsAway());
  ChallengeSeries_Racing_Data series;
  ASSERT_EQ(SaveFile::Read(Account() + "RacingData/ZIZ_RacingData.json", series), LoadResult::Loaded);
  ASSERT_FALSE(series.challengeSeries_Racing_Profiles.empty());
  EXPECT_EQ(series.challengeSeries_Racing_Profiles[0].Boss_Races_Status[1], 1);
}

// Off the line in a sprint, the respawn button puts the car back on the race line behind the
// race's runner, at rest, never at a free-drive respawn point; the race then runs to its finish.
TEST_F(RaceFlow, TheRespawnButtonInASprintPutsTheCarBackOnTheRaceLine) {
  RaceTypeComponent* race = JoinAndStart("Dune_Crew/Sprint_Racing_1");
  ASSERT_NE(race, nullptr);
  auto* body = Car()->GetComponent<RigidBody>();
  ScriptedInput::Set("Vehicle/Throttle", 1.0f);
  Run(3.0f);
  ScriptedInput::ClearAll();
  const glm::vec3 off = Car()->transform()->position() + Car()->transform()->right() * 30.0f;
  body->SetPosition(off + glm::vec3(0, 0.6f, 0));
  body->SetVelocity(glm::vec3(0));
  Run(0.2f);
  ProgressSplineController* runner = ProgressSplineController::instance.get();
  ASSERT_NE(runner, nullptr);
  GameplayPlayerRespawn_Master* respawn = GameplayPlayerRespawn_Master::instance.get();
  ASSERT_NE(respawn, nullptr);
  GameObject* button = Ui()->CarReset_Button.get();
  ASSERT_TRUE(button && button->activeInHierarchy());
  EXPECT_TRUE(button->GetComponent<Button>()->Click());
  bool pointTaken = false;
  SplineInfo* line = SplineInfo::instance.get();
  ASSERT_TRUE(RunUntil([&] { return line->StopForMissed_WayPoint; }, 1.0f)) << "the race line never took the button";
  ASSERT_TRUE(RunUntil(
      [&] {
        pointTaken |= respawn->activeRespawnPoint != nullptr;
        return !line->StopForMissed_WayPoint;
      },
      5.0f))
      << "the car is never put back";
  EXPECT_FALSE(pointTaken) << "a race respawns on its own line";
  EXPECT_NEAR(glm::distance(Car()->transform()->position(), runner->transform()->position()), SplineInfo::kRespawnBehind, 1.5f);
  EXPECT_LT(glm::length(body->velocity()), 0.5f);
  EXPECT_TRUE(launcher->inRacing);
  EXPECT_TRUE(race->ActiveRacing);
  Run(1.5f);
  EXPECT_LT(ScreenFade_Master::instance->FadeValue, 1.0f) << "the picture comes back";
  DriveThrough(*Car(), *race);
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  ASSERT_TRUE(RunUntil([&] { return results->isRaceFinishLine_Stage; }, 10.0f)) << "no result after the respawn";
  EXPECT_TRUE(results->isWin);
}

// Each of the other race types on the map against its drawn opponents, driven to a win through
// every marker of its route, lap after lap (through the speed traps at 50 m/s, the drift race
// with its points collected), and lost: the clock run out, the line without the points, the traps
// at walking pace after the opponents' runs, the line last in the first lap of a knockout.
TEST_F(RaceFlow, EveryRaceTypeWonAndLost) {
  struct Case {
    const char* race;
    bool win;
    int laps;
    float waitFirst;
  } cases[] = {
      {"Dune_Crew/TimeAttack_Racing_1", true, 1, 0},  {"Dune_Crew/TimeAttack_Racing_1", false, 0, 0},
      {"Dune_Crew/Checkpoints_Racing_1", true, 1, 0}, {"Dune_Crew/Checkpoints_Racing_1", false, 0, 0},
      {"Dune_Crew/SpeedTrap_Racing_1", true, 1, 0},   {"Dune_Crew/SpeedTrap_Racing_1", false, 1, 60},
      {"Dune_Crew/Circuits_Racing_1", true, 2, 0},    {"Dune_Crew/Circuits_Racing_1", false, 2, 240},
      {"Dune_Crew/Knockout_Racing_1", true, 3, 0},    {"Dune_Crew/Knockout_Racing_1", false, 1, 60},
      {"Mesa_Drifters/Drift_Racing_1", true, 1, 0},   {"Mesa_Drifters/Drift_Racing_1", false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.race << (c.win ? " won" : " lost"));
    RaceTypeComponent* race = JoinAndStart(c.race);
    ASSERT_NE(race, nullptr);
    GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
    if (c.waitFirst > 0) Run(c.waitFirst);
    if (auto* drift = dynamic_cast<Drift_Racing*>(race); drift && c.win)
      Car()->GetComponentInChildren<Car_DriftingProfile>(true)->TotalDriftingPoints = static_cast<int>(drift->RequiredDriftPoints);
    if (c.laps > 0) DriveLaps(*Car(), *race, c.laps, c.win ? 50.0f : 1.0f);
    ASSERT_TRUE(RunUntil([&] { return results->isRaceFinishLine_Stage; }, 400.0f)) << "no result";
    EXPECT_EQ(results->isWin, c.win);
    results->RacingStatusManager_QuitRace();
    ASSERT_TRUE(RunUntil([&] { return !launcher->inRacing && !launcher->CarInRace(Car()); }, 10.0f)) << "never left";
    Run(1.0f);
  }
}

// A quick race won from the ladder: booked into the quick races' file, not the series', and it
// pays as completed from then on.
TEST_F(RaceFlow, AQuickRaceWonIsKeptOnItsLadder) {
  RaceIconProfile* quick = Icon("Quick/Sprint_Racing_1");
  ASSERT_NE(quick, nullptr);
  const int listed = quick->RacingListedIndx;
  RaceTypeComponent* race = JoinAndStart("Quick/Sprint_Racing_1");
  ASSERT_NE(race, nullptr);
  DriveThrough(*Car(), *race);
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  ASSERT_TRUE(RunUntil([&] { return results->isRaceFinishLine_Stage; }, 10.0f)) << "no result";
  ASSERT_TRUE(results->isWin);
  results->RacingStatusManager_QuitRace();
  ASSERT_TRUE(RunUntil([&] { return !launcher->inRacing; }, 10.0f));
  Run(3.0f);
  QuickRacesProfile_Database ladder;
  ASSERT_EQ(SaveFile::Read(Account() + "RacingData/QuickRaces.json", ladder), LoadResult::Loaded);
  ASSERT_GT(ladder.QuickRacesProfilesIndx.size(), static_cast<size_t>(listed));
  EXPECT_EQ(ladder.QuickRacesProfilesIndx[static_cast<size_t>(listed)], 1);
  EXPECT_EQ(quick->RacingTypesProfile->RaceReward_Money, QuickRaces_Master::kCompletedMoney);
  ChallengeSeries_Racing_Data series;
  if (SaveFile::Read(Account() + "RacingData/ZIZ_RacingData.json", series) == LoadResult::Loaded)
    for (const auto& boss : series.challengeSeries_Racing_Profiles)
      for (int status : boss.Boss_Races_Status) EXPECT_EQ(status, 0);
}

// The ladder's screen from the free drive's pause: a box per race in ladder order, numbered and
// showing its type until a won race marks it completed; Escape leaves it up, Back returns to the
// pause. In a race the pause has no way to it.
TEST_F(RaceFlow, TheQuickLadderScreenFromThePause) {
  QuickRaces_Master* ladder = QuickRaces_Master::instance.get();
  ASSERT_NE(ladder, nullptr);
  const std::vector<RaceIconProfile*> races = ladder->Ladder();
  ASSERT_GE(races.size(), 2u);
  ASSERT_EQ(ladder->QuickRacesRaces_ListBoxes.size(), races.size());
  ladder->Completed(1);
  Run(0.5f);

  GameplayPause_Master* pause = GameplayPause_Master::instance.get();
  pause->GPPM_Pause();
  Run(0.5f);
  ASSERT_TRUE(pause->QuickRacesButton && pause->QuickRacesButton->activeInHierarchy());
  EXPECT_TRUE(pause->QuickRacesButton->GetComponent<Button>()->Click());
  GameObject* screen = Ui()->inGameplay_QuickRacesContainer.get();
  ASSERT_TRUE(screen && screen->activeInHierarchy());
  EXPECT_FALSE(Ui()->PauseContainer->activeSelf());
  for (size_t i = 0; i < races.size(); ++i) {
    GameObject* box = ladder->QuickRacesRaces_ListBoxes[i].get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_EQ(box->GetComponentInChildren<Text>(true)->text, std::to_string(i + 1));
    const std::string type = RacingTypesProfile::TypeName(races[i]->RacingTypesProfile->racingTypes);
    EXPECT_EQ(box->GetComponent<Image>()->sprite, i == 1 ? "Check" : "Races/RacesIcons/" + type) << i;
  }

  General_Controllers_Master::instance->_isEscape = true;
  Run(0.1f);
  EXPECT_TRUE(pause->isPause && screen->activeSelf()) << "Escape leaves the screen up";
  EXPECT_TRUE(screen->transform()->Find("BackButton")->gameObject()->GetComponent<Button>()->Click());
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_TRUE(Ui()->PauseContainer->activeSelf());
  pause->GPPM_Continue();
  Run(0.5f);

  RaceTypeComponent* race = JoinAndStart("Quick/Sprint_Racing_1");
  ASSERT_NE(race, nullptr);
  pause->GPPM_Pause();
  Run(0.5f);
  EXPECT_FALSE(pause->QuickRacesButton->activeSelf());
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

// Stuck in first gear the opponent wins: the loss pays the minimum once, Replay runs the same
// race again from the grid, and the pause's Quit leaves it with nothing booked in the series.
TEST_F(RaceFlow, ALostDragPaysTheMinimumAndRestartsFromThePause) {
  RaceTypeComponent* race = JoinAndStart("Dune_Crew/Drag_Racing_1");
  ASSERT_NE(race, nullptr);
  RacingPositionManager* positions = RacingPositionManager::instance.get();
  ASSERT_EQ(positions->Cars_DefaultSort.size(), 2u) << "the player and the drawn opponent";
  GameObject* opponent = positions->Cars_DefaultSort[1].get();
  auto* driver = opponent->GetComponentInChildren<Ai_AutoDrive_I>(true);
  ASSERT_TRUE(driver && driver->splineController) << "the opponent follows its slot's line";
  EXPECT_EQ(opponent->GetComponent<Car_RacingTrigger>()->CarIndx, 1);
  ASSERT_TRUE(DriveTheDrag(*Car(), false, 90.0f)) << "the race never ended";
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  EXPECT_TRUE(results->isLose);
  EXPECT_EQ(results->PlayerPosition, 2);
  ASSERT_TRUE(RunUntil([&] { return Wallet().Player_Money > kMoney; }, 5.0f));
  const int paid = Wallet().Player_Money - kMoney;
  EXPECT_GE(paid, results->MinimumRaceReward_Money);
  EXPECT_LT(paid, race->RaceReward_Money) << "a loss pays the minimum, not the race";

  results->RacingStatusManager_Replay();
  RaceTypeComponent* again = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (again = launcher->RunningRace()) && again != race && again->ActiveRacing; }, 20.0f))
      << "the replay never reached the start";
  EXPECT_FALSE(results->isRaceFinishLine_Stage);
  EXPECT_TRUE(Car()->GetComponent<Car_RacingTrigger>()->inRacing);
  GameplayPause_Master::instance->GPPM_Pause();
  Run(0.2f);
  Click("DesertEnvironmentManagers/Canvas/PauseContainer/QuitButton");
  ASSERT_TRUE(RunUntil([&] { return !launcher->inRacing && !launcher->CarInRace(Car()); }, 10.0f));
  Run(3.0f);
  EXPECT_LT(Wallet().Player_Money - kMoney - paid, results->MinimumRaceReward_Money)
      << "nothing booked for the race left unfinished (free drive's points aside)";
  ChallengeSeries_Racing_Data series;
  if (SaveFile::Read(Account() + "RacingData/ZIZ_RacingData.json", series) == LoadResult::Loaded)
    for (const auto& boss : series.challengeSeries_Racing_Profiles)
      for (int status : boss.Boss_Races_Status) EXPECT_EQ(status, 0);
}

// An older-generation opponent stands on its slot until the start, then outruns a car stuck in
// first gear down its lane; past the line its driving stops and it brakes.
TEST_F(RaceFlow, AnOlderGenerationOpponentRunsTheDragAndStopsPastTheLine) {
  RaceIconProfile* icon = Icon("Mesa_Drifters/Drag_Racing_1");
  ASSERT_NE(icon, nullptr);
  icon->RacingTypesProfile->CarDifficultyLvl = 1;  // the returning player's car is of the first class
  RaceTypeComponent* race = JoinAndStart("Mesa_Drifters/Drag_Racing_1");
  ASSERT_NE(race, nullptr);
  RacingPositionManager* positions = RacingPositionManager::instance.get();
  ASSERT_EQ(positions->Cars_DefaultSort.size(), 2u);
  GameObject* opponent = positions->Cars_DefaultSort[1].get();
  auto* driver = opponent->GetComponentInChildren<Ai_AutoDrive>(true);
  ASSERT_TRUE(driver && driver->splineController) << "the older driver follows its slot's line";
  const auto& slots = RacingSetupManager::instance->AiPositions;
  ASSERT_FALSE(slots.empty());
  EXPECT_LT(glm::distance(opponent->transform()->position(), slots[0]->transform()->position()), 1.5f)
      << "held through the count";
  ASSERT_TRUE(DriveTheDrag(*Car(), false, 90.0f)) << "the race never ended";
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  EXPECT_TRUE(results->isLose);
  EXPECT_EQ(driver->Resets, 0);
  auto* hub = opponent->GetComponent<CarController>();
  EXPECT_TRUE(RunUntil([&] { return hub->Speed < 5; }, 15.0f)) << "it brakes past the line; " << hub->Speed << " km/h";
  EXPECT_FALSE(driver->enabled());
}

// The race card at a stop and from the full map, a car of too low a class refused, and a race
// whose template is missing given up: back to free drive with a message, the next race joinable.
TEST_F(RaceFlow, TheCardRefusalsAndAMissingTemplate) {
  RaceIconProfile* sprint = Icon("Dune_Crew/Sprint_Racing_1");
  ASSERT_NE(sprint, nullptr);
  auto* body = Car()->GetComponent<RigidBody>();
  body->SetPosition(sprint->transform()->position() + glm::vec3(0, 0.6f, 0));
  body->SetVelocity(glm::vec3(0));
  ASSERT_TRUE(RunUntil([&] { return CardUp(); }, 3.0f)) << "no card at the stop";
  EXPECT_EQ(Ui()->RaceCard_MoneyRewardText->text, "3,000");
  body->SetPosition(sprint->transform()->position() + glm::vec3(0, 0.6f, 80));
  ASSERT_TRUE(RunUntil([&] { return !CardUp(); }, 3.0f)) << "the card stays after leaving";

  ASSERT_TRUE(MapRaces::current->PickRace(sprint->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return CardUp(); }, 1.0f)) << "no card from the full map";
  launcher->HideRaceDetailsNow = true;
  Run(0.1f);
  sprint->RacingTypesProfile->CarDifficultyLvl = 4;
  ASSERT_TRUE(MapRaces::current->PickRace(sprint->gameObject()));
  Run(0.1f);
  EXPECT_FALSE(CardUp());
  EXPECT_TRUE(Ui()->MessageContainer->activeSelf());
  EXPECT_EQ(Ui()->MessagesText->text, "A Minimum Car Class Required");
  launcher->HideRaceDetailsNow = true;
  Run(3.5f);
  sprint->RacingTypesProfile->CarDifficultyLvl = 1;

  std::vector<std::string> lines;
  Log::SetCapture([&](LogLevel, const std::string& line) { lines.push_back(line); }, true);
  sprint->RacingTypesProfile->RaceIndx = 77;
  ASSERT_TRUE(launcher->JoinRaceAt("Dune_Crew/Sprint_Racing_77"));
  ASSERT_TRUE(RunUntil([&] { return !launcher->inRacing; }, 10.0f)) << "held on a black screen";
  Log::SetCapture(nullptr, true);
  bool logged = false;
  for (const std::string& line : lines) logged |= line.find("Sprint_Racing_77\" could not be loaded") != std::string::npos;
  EXPECT_TRUE(logged);
  Run(2.0f);
  EXPECT_FALSE(launcher->CarInRace(Car()));
  EXPECT_FALSE(body->isKinematic);
  EXPECT_LT(ScreenFade_Master::instance->FadeValue, 1.0f) << "the screen comes back";
  sprint->RacingTypesProfile->RaceIndx = 1;
  EXPECT_NE(JoinAndStart("Dune_Crew/Sprint_Racing_1"), nullptr) << "the next race still runs";
}

}  // namespace
