#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/spline/Spline.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/garage/CarDealer_Master.h"
#include "game/racing/intro/GameIntro.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/Gameplay_Time_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/tutorial/Tutorial_Database.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

class IntroRace : public GarageSceneFixture {
 protected:
  void TearDown() override {
    ScriptedInput::ClearAll();
    GarageSceneFixture::TearDown();
  }
  static bool Up(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  static float Along(const Spline& line, const GameObject* car) {
    return line.NearestDistance(car->transform()->position());
  }
  // The player holds the gas and steers for a point of the car's line 25 m ahead.
  void DriveAlong(const Spline& line, GameObject* car) {
    const glm::vec3 p = car->transform()->position();
    const glm::vec3 target = line.Point(std::min(line.NearestDistance(p) + 25.0f, line.length()));
    const glm::vec3 to = glm::inverse(car->transform()->rotation()) * (target - p);
    ScriptedInput::Set("Vehicle/Throttle", 1);
    ScriptedInput::Set("Vehicle/Steering", std::clamp(std::atan2(to.x, to.z) * 3.0f, -1.0f, 1.0f));
  }
};

}  // namespace

// A new player's first drive, from the quality choice to the dealer: the intro's car drives
// itself, the controls guide comes up, the slow motion waits for the player's gas, the player
// drives to the closing dialogue with the intro cars alongside, and its last page goes home.
TEST_F(IntroRace, ANewPlayersFirstDriveIsTheIntroRace) {
  StartGarage();
  Run(2.2f);
  Click(std::string(kRegistration) + "/GuestButton");
  Click(std::string(kGuestMenu) + "/ConfirmButton");
  Run(1.0f);
  ASSERT_TRUE(Shown(std::string(kQuality)));
  Click(std::string(kQuality) + "/ConfirmButton");
  ASSERT_TRUE(RunUntil([&] { return GameIntro::instance && Gameplay_Master::instance->Player; }, 12.0f));
  GameIntro* intro = GameIntro::instance.get();
  GameObject* car = intro->PlayerCar.get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(Gameplay_Master::instance->Player.get(), car) << "the intro's car is the player's";
  EXPECT_EQ(car->tag, "Player");
  ASSERT_EQ(intro->IntroCars.size(), 3u);
  const Spline* line = engine->FindByPath("GameIntroContainer/RaceLines/Line_3")->GetComponent<Spline>();
  ASSERT_NE(line, nullptr);
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();

  // The autopilot drives until the slow motion; the guide and the controls are up by then.
  const float start = Along(*line, car);
  ASSERT_TRUE(RunUntil([&] { return Gameplay_Time_Master::instance->isSlowMotionActicve; }, 60.0f));
  EXPECT_GT(Along(*line, car) - start, 200.0f);
  EXPECT_TRUE(car->GetComponent<CarController>()->AiInput) << "still the autopilot";
  EXPECT_TRUE(Up(ui->GameGuideContainer));
  EXPECT_TRUE(Up(ui->Controllers_Container));
  EXPECT_FALSE(Up(ui->HUDContainer));
  EXPECT_LT(Time::timeScale(), 0.1f);
  for (size_t i = 0; i < intro->IntroCars.size(); ++i) {
    GameObject* other = intro->IntroCars[i].get();
    EXPECT_GT(Along(*line, other) - start, 150.0f) << other->name << " follows the player's throttle";
    const Spline* own =
        engine->FindByPath("GameIntroContainer/RaceLines/Line_" + std::to_string(i))->GetComponent<Spline>();
    const glm::vec3 p = other->transform()->position();
    // Its line runs 4 m from the middle of an 8 m half-width road.
    EXPECT_LT(glm::distance(p, own->Point(own->NearestDistance(p))), 3.5f) << other->name << " stays on the asphalt";
  }

  // The player's first touch of the gas ends the slow motion and hands the car over.
  DriveAlong(*line, car);
  ASSERT_TRUE(RunUntil([&] { return intro->PlayerActive; }, 1.0f));
  ASSERT_TRUE(RunUntil([&] { return Time::timeScale() == 1.0f; }, 2.0f));
  EXPECT_TRUE(car->GetComponent<Car_Profile>()->isPlayer);
  EXPECT_FALSE(car->GetComponent<CarController>()->AiInput);
  EXPECT_TRUE(Up(ui->HUDContainer));
  EXPECT_EQ(car->transform()->parent(), nullptr);

  // The player drives to the closing dialogue: the reward waits, the progress is saved.
  ASSERT_TRUE(RunUntil([&] {
    DriveAlong(*line, car);
    return intro->isIntroFinished;
  }, 90.0f)) << "reached " << Along(*line, car) << " m";
  ScriptedInput::ClearAll();
  EXPECT_EQ(PlayerDataProfile::instance->Rewarded_Money, GameIntro::kReward);
  EXPECT_EQ(Tutorial_Master::instance->IntroRaceTutorialsIndx, 1);
  ASSERT_TRUE(RunUntil([&] { return Up(ui->StoryContainer); }, 1.0f));
  Run(0.5f);
  Tutorial_Database saved;
  EXPECT_EQ(SaveFile::Read(Paths_Master::instance->GameTutorial_Database_Path + "GameTutorial.json", saved),
            LoadResult::Loaded);
  EXPECT_EQ(saved.IntroRaceTutorialsIndx, 1);

  // Its last page's continue goes home, where the dealer is next.
  ASSERT_TRUE(ui->DialogueContinueButton->Click());
  ASSERT_TRUE(RunUntil([&] { return engine->activeSceneName() == "Garage"; }, 3.0f));
  ASSERT_TRUE(RunUntil([&] { return CarDealer_Master::instance && CarDealer_Master::instance->isGoingToDealer_FirstTime; },
                       8.0f));
}
