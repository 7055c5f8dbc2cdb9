#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/Car_DriftingProfile.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/template/Markers.h"
#include "game/racing/types/Checkpoints_Racing.h"
#include "game/racing/types/Drift_Racing.h"
#include "game/racing/types/Knockout_Racing.h"
#include "game/racing/types/SpeedTraps_Racing.h"
#include "game/racing/types/TimeAttack_Racing.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// A race root for one race type, the player's car and the race end that takes the result; the
// race HUD's timer to read the warning from.
class RaceTypes : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    results = GameObject::Create("Results")->AddComponent<GamePlay_RacingStatus_Master>();
    ui = GameObject::Create("Canvas")->AddComponent<Shared_Ui_Master>();
    timer = GameObject::Create("Race_Timer")->AddComponent<Text>();
    ui->Race_Timer = timer;
    GameObject::Create("Theme")->AddComponent<GameThemes_Master>()->RedColor = Color(1, 0, 0, 1);
    player = GameObject::Create("Player");
    drift = player->AddComponent<Car_DriftingProfile>();
    root = GameObject::Create("Race");
    positions = root->AddComponent<RacingPositionManager>();
    positions->Register(player);
  }
  // Handed over and counted down to the start.
  template <class T>
  T* Started(const RacingTypesProfile& definition) {
    T* race = root->AddComponent<T>();
    Begin(*race, definition);
    return race;
  }
  void Begin(RaceTypeComponent& race, const RacingTypesProfile& definition) {
    race.MillisecondsFactor = 100.0f;
    RaceHandOff h;
    h.Player = player;
    h.RaceReward_Money = 3000;
    h.RaceReward_XP_Points = 400;
    h.definition = &definition;
    race.Receive(h);
    EXPECT_TRUE(RunUntil([&] { return race.ActiveRacing; }, 8.0f)) << "never started";
  }
  // The player over the line, and the frame after it in which the race end books the result.
  void Finish(RaceTypeComponent& race) {
    race.CarsOnFinishLine.push_back(player);
    race.Racing_Check = true;
    engine->Step(1.0f / 60.0f);
    engine->Step(1.0f / 60.0f);
  }

  GamePlay_RacingStatus_Master* results = nullptr;
  Shared_Ui_Master* ui = nullptr;
  Text* timer = nullptr;
  GameObject* player = nullptr;
  Car_DriftingProfile* drift = nullptr;
  GameObject* root = nullptr;
  RacingPositionManager* positions = nullptr;
};

// The two timed races: a win needs the line before the clock reads zero (and the drift race its
// points); the clock at zero loses, and the line reached afterwards decides nothing more. The
// drift race's result is its points, the time attack's the time left.
TEST_F(RaceTypes, TimedRacesAgainstTheClock) {
  struct Case {
    const char* name;
    bool isDrift;
    float seconds;
    int required, points;
    bool finish;
    bool won;
  } cases[] = {
      {"drift: the points and the line in time", true, 5, 3000, 3500, true, true},
      {"drift: the line in time one point short", true, 5, 3000, 2999, true, false},
      {"drift: the points, and the clock runs out", true, 2, 3000, 3500, false, false},
      {"time attack: the line in time", false, 5, 0, 0, true, true},
      {"time attack: the clock runs out", false, 2, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    RacingTypesProfile definition;
    definition.DriftProfile = {c.required, 0, c.seconds, 0};
    definition.TimeAttackProfile = {0, c.seconds, 0};
    RaceTypeComponent* race = c.isDrift ? static_cast<RaceTypeComponent*>(Started<Drift_Racing>(definition))
                                        : static_cast<RaceTypeComponent*>(Started<TimeAttack_Racing>(definition));
    ASSERT_TRUE(race->ActiveRacing);
    if (c.isDrift) EXPECT_TRUE(drift->DriftProfileActive) << "the car counts its drift from the start";
    drift->TotalDriftingPoints = c.points;
    Run(3.0f);
    if (c.finish) Finish(*race);
    EXPECT_FALSE(race->ActiveRacing);
    EXPECT_EQ(results->isWin, c.won);
    EXPECT_EQ(results->isLose, !c.won);
    if (c.isDrift) {
      EXPECT_TRUE(results->isDriftData);
      EXPECT_EQ(results->PlayerRaceData, std::to_string(c.points));
    } else {
      EXPECT_TRUE(results->isTimeData);
      EXPECT_EQ(results->PlayerRaceData, c.won ? race->Clock.Text() : "00:00:00");
      if (c.won) EXPECT_NEAR(race->Clock.Hundredths(), (c.seconds - 3.0f) * 100.0f, 5.0f);
    }
    if (!c.finish) {
      Finish(*race);
      EXPECT_FALSE(results->RaceFinishLine_Manager_Active) << "a second result after the decision";
    }
  }
}

// The pause holds a timed race's clock: the menu costs no time.
TEST_F(RaceTypes, ThePauseHoldsTheClock) {
  auto* pause = GameObject::Create("Pause")->AddComponent<GameplayPause_Master>();
  RacingTypesProfile definition;
  definition.TimeAttackProfile = {0, 30, 0};
  auto* race = Started<TimeAttack_Racing>(definition);
  const float before = race->Clock.Hundredths();
  pause->isPause = true;
  Run(2.0f);
  EXPECT_EQ(race->Clock.Hundredths(), before);
  pause->isPause = false;
  Run(1.0f);
  EXPECT_NEAR(race->Clock.Hundredths(), before - 100.0f, 3.0f);
}

// Under ten seconds the timer turns red and beats, once; a clock handed over below ten seconds
// does so a second after the start. The beat ends with the race at the timer's own size.
TEST_F(RaceTypes, TheWarningUnderTenSeconds) {
  for (float seconds : {12.0f, 5.0f}) {
    SCOPED_TRACE(seconds);
    TearDown();
    SetUp();
    timer->fontSize = 40.0f;
    timer->color = Color::white();
    RacingTypesProfile definition;
    definition.TimeAttackProfile = {0, seconds, 0};
    auto* race = Started<TimeAttack_Racing>(definition);
    Run(0.9f);
    EXPECT_EQ(timer->color, Color::white()) << "no warning before a second has passed";
    const bool red = RunUntil([&] { return timer->color == Color(1, 0, 0, 1); }, 5.0f);
    ASSERT_TRUE(red);
    EXPECT_LT(race->Clock.Minutes * 60.0f + race->Clock.Seconds, 10.0f);
    if (seconds < 10.0f) EXPECT_NEAR(race->Clock.Hundredths(), (seconds - 1.0f) * 100.0f, 5.0f);
    float largest = 0;
    Run(0.5f);
    for (int i = 0; i < 30; ++i) {
      engine->Step(1.0f / 60.0f);
      largest = std::max(largest, timer->fontSize);
    }
    EXPECT_GT(largest, 40.0f);
    EXPECT_LE(largest, 40.0f * TimedRaceComponent::kBeatScale + 0.01f);
    EXPECT_EQ(race->WarningManagerIndx, 1);
    Finish(*race);
    EXPECT_EQ(timer->fontSize, 40.0f);
  }
}

// The checkpoint clock starts with the first checkpoint's time carried into seconds and minutes;
// each gate adds the next checkpoint's to what is left (0:12:40 left and 0:20:00 give 0:32:40); a
// gate past the list adds nothing. The line wins only with every gate passed and time left.
TEST_F(RaceTypes, CheckpointTimeAndTheFinish) {
  struct Case {
    const char* name;
    int gates;
    bool clockOut;
    bool won;
  } cases[] = {
      {"every gate, time left", 2, false, true},
      {"a gate short", 1, false, false},
      {"no gate", 0, false, false},
      {"every gate, the clock out", 2, true, false},
      {"a gate past the list", 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Checkpoints_Racing* race = root->AddComponent<Checkpoints_Racing>();
    race->Checkpoints = {{0, 59, 250}, {0, 20, 0}, {0, 10, 0}};
    race->CheckpointsCount = 2;
    Begin(*race, RacingTypesProfile{});
    ASSERT_TRUE(race->ActiveRacing);
    engine->Step(1.0f / 60.0f);
    EXPECT_NEAR(race->Clock.Hundredths(), 6150.0f, 4.0f) << race->Clock.Text();
    EXPECT_EQ(race->Clock.Minutes, 1.0f);
    const float adds[] = {2000.0f, 1000.0f, 0.0f};
    for (int g = 0; g < c.gates; ++g) {
      race->Clock = {0, 12, 40};
      race->GetCurrentCheckpointExtraTime = true;
      engine->Step(1.0f / 60.0f);
      EXPECT_NEAR(race->Clock.Hundredths(), 1240.0f + adds[g], 2.0f) << "gate " << g << ": " << race->Clock.Text();
    }
    if (c.clockOut) {
      race->Clock = {0, 0, 50};
      Run(1.0f);
      EXPECT_FALSE(race->ActiveRacing) << "the clock at zero ends the race";
    }
    Finish(*race);
    EXPECT_EQ(results->isWin, c.won);
    EXPECT_EQ(results->isLose, !c.won);
  }
}

TEST(SpeedTrapPlaces, EqualSumsShareTheBetterPlace) {
  struct Case {
    std::vector<int> totals;
    int place;
  } cases[] = {
      {{300, 300, 280}, 1}, {{280, 300, 300}, 3}, {{300, 280, 300}, 1}, {{290, 300, 280}, 2}, {{0, 0}, 1}, {{120}, 1},
      {{}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SpeedTraps_Racing::PlaceOf(c.totals), c.place) << ::testing::PrintToString(c.totals);
}

// The lists follow the cars on the grid, whatever the template counted; a trap passed twice by
// a car counts its speed once; the highest sum at the line wins, a tie for it too.
TEST_F(RaceTypes, SpeedTrapSumsDecideTheRace) {
  struct Case {
    int player, first, second;
    bool won;
  } cases[] = {{300, 300, 280, true}, {280, 300, 300, false}, {310, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    TearDown();
    SetUp();
    std::vector<GameObject*> cars = {player, GameObject::Create("Ai_1"), GameObject::Create("Ai_2")};
    for (size_t i = 1; i < cars.size(); ++i) positions->Register(cars[i]);
    SpeedTraps_Racing* race = root->AddComponent<SpeedTraps_Racing>();
    race->speedTraps.resize(5);
    Begin(*race, RacingTypesProfile{});
    EXPECT_EQ(race->speedTraps.size(), 3u);
    GameObject* gate = GameObject::Create("SpeedTrap_0");
    gate->AddComponent<SpeedTrap_Ref>();
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    const int speeds[] = {c.player, c.first, c.second};
    for (size_t i = 0; i < cars.size(); ++i) {
      auto* trigger = cars[i]->AddComponent<Car_RacingTrigger>();
      trigger->CarIndx = static_cast<int>(i);
      trigger->RacingType = "SpeedTrap";
      trigger->inRacing = true;
      cars[i]->AddComponent<CarController>()->Speed = speeds[i];
      trigger->OnTriggerEnter(box);
      Run(0.3f);
      cars[i]->GetComponent<CarController>()->Speed = 999;
      trigger->OnTriggerEnter(box);
      Run(0.3f);
    }
    EXPECT_EQ(race->speedTraps_Total, std::vector<int>({c.player, c.first, c.second}));
    Finish(*race);
    EXPECT_EQ(results->isWin, c.won);
    EXPECT_EQ(results->PlayerPosition, 0) << "the speed traps hand no place over";
  }
}

// Each lap the last car of those still racing over the line is out; the player knocked out keeps
// the place of that lap's crossing and loses.
TEST_F(RaceTypes, KnockoutsWithFourAndEightCars) {
  struct Case {
    int cars, playerCrossing;
    int outAfterLaps, place;
  } cases[] = {{4, 4, 1, 4}, {4, 2, 3, 2}, {8, 2, 7, 2}, {8, 3, 6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cars << " cars, crossing " << c.playerCrossing);
    TearDown();
    SetUp();
    std::vector<GameObject*> ai;
    for (int i = 1; i < c.cars; ++i) {
      ai.push_back(GameObject::Create("Ai_" + std::to_string(i)));
      positions->Register(ai.back());
    }
    RacingTypesProfile definition;
    definition.Circuits_KnockoutProfile.TotalLaps = c.cars - 1;
    auto* race = Started<Knockout_Racing>(definition);
    int lap = 0;
    while (race->ActiveRacing && lap < c.cars) {
      ++lap;
      const size_t racing = positions->Cars_DefaultSort.size();
      std::vector<GameObject*> order(ai.begin(), ai.end());
      order.insert(order.begin() + std::min<long>(c.playerCrossing - 1, static_cast<long>(order.size())), player);
      for (GameObject* car : order) positions->Cars_LiveSortOnFinish.push_back(car);
      positions->KnockoutCarNow = true;
      engine->Step(1.0f / 60.0f);
      engine->Step(1.0f / 60.0f);
      if (race->ActiveRacing) {
        EXPECT_EQ(positions->Cars_DefaultSort.size(), racing - 1) << "lap " << lap;
        ai.pop_back();
      }
    }
    EXPECT_EQ(lap, c.outAfterLaps);
    EXPECT_EQ(race->Position, c.place);
    EXPECT_TRUE(results->isLose);
  }
}

}  // namespace
