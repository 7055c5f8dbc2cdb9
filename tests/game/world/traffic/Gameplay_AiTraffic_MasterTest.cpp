#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/world/traffic/Gameplay_AiTraffic_Master.h"
#include "game/world/traffic/Traffic_Managers_Ref.h"
#include "tests/game/world/traffic/TrafficRoads.h"

using namespace velmora;

namespace {

// The map's hold on the traffic as the start sequence and the races use it, on a square lane
// round the player.
class TrafficMasterTest : public TrafficRoads {
 protected:
  void SetUp() override {
    TrafficRoads::SetUp();
    Random::InitState(9);
    Lane(Road("loop"), {{-800, 0, -800}, {800, 0, -800}, {800, 0, 800}, {-800, 0, 800}}, true);
    player = Player({0, 0, -800});
    managers = GameObject::Create("RoadTraffic");
    managers->AddComponent<Traffic_Managers_Ref>();
    auto* controller = managers->AddComponent<TrafficController>();
    controller->Cars = {{"Cars/OtherCars/Traffic/Arvik/Pell"}};
    controller->poolSize = 4;
    managers->SetActive(false);
    master = GameObject::Create("Traffic")->AddComponent<Gameplay_AiTraffic_Master>();
  }
  // The map's start: managers on once collected, the traffic centred on the player 4 s later.
  void StartMap() {
    engine->RunFor(Gameplay_AiTraffic_Master::kManagersDelay + 0.1f);
    master->EnableTrafficManagers = true;
    master->Trigger_GetTrafficCars = true;
    engine->Step(1.0f / 60.0f);
    TrafficController::instance->targetDensity = 4;
  }
  int Active() const { return TrafficController::instance ? TrafficController::instance->currentDensity() : 0; }

  GameObject* player = nullptr;
  GameObject* managers = nullptr;
  Gameplay_AiTraffic_Master* master = nullptr;
};

TEST_F(TrafficMasterTest, AHideAskedBeforeTheCarsAreCollectedWaitsForThem) {
  StartMap();
  master->ShowTraffic(false);  // a race joined at once
  engine->RunFor(1.0f);
  EXPECT_TRUE(master->DisableTrafficCars) << "no car collected yet";
  engine->RunFor(Gameplay_AiTraffic_Master::kCarsDelay);
  EXPECT_FALSE(master->DisableTrafficCars);
  EXPECT_EQ(master->aiTrafficCars.size(), 4u) << "the whole pool";
  engine->RunFor(10.0f);
  EXPECT_EQ(Active(), 0);
}

// Shown and put away in the same frame: the later ask holds.
TEST_F(TrafficMasterTest, TheLaterOfTwoAsksInOneFrameHolds) {
  StartMap();
  engine->RunFor(Gameplay_AiTraffic_Master::kCarsDelay + 5.0f);
  ASSERT_GT(Active(), 0);
  for (bool last : {true, false, true}) {
    SCOPED_TRACE(last);
    master->ShowTraffic(!last);
    master->ShowTraffic(last);
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(TrafficController::instance->suspended(), !last);
  }
}

// Put away for a race, no car comes back while it runs, even one the pool would have added;
// after it they come back around the player.
TEST_F(TrafficMasterTest, ARaceRunsWithoutTrafficAndFreeDriveGetsItBack) {
  StartMap();
  engine->RunFor(Gameplay_AiTraffic_Master::kCarsDelay + 5.0f);
  ASSERT_GT(Active(), 0);
  master->ShowTraffic(false);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(Active(), 0);
  for (int s = 0; s < 30; ++s) {
    engine->RunFor(1.0f);
    ASSERT_EQ(Active(), 0) << "second " << s;
  }
  master->ShowTraffic(true);
  engine->RunFor(5.0f);
  EXPECT_EQ(Active(), 4);
}

}  // namespace
