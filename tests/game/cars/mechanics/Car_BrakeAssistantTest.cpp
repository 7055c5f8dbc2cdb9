/*
 * Checks the extra drag that braking and drifting put on the car's body, which cars get it, and
 * when a stopped engine is started again. SpawnAs opens each round by making a car, setting its
 * owner and refreshing the pointers. The tests then set pedals or flags, let game time pass and
 * read the result from the body or the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/StallEngine.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/world/start/Gameplay_Master.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

class CarBrakeAssistantTest : public CarOnFlatGroundFixture {
 protected:
  void SpawnAs(bool player) {
    Spawn();
    profile = car->gameObject()->GetComponent<Car_Profile>();
    profile->isPlayer = player;
    profile->isAi = !player;
    brakes = car->gameObject()->GetComponent<Car_BrakeAssistant>();
    ASSERT_NE(brakes, nullptr);
  }
  Car_Profile* profile = nullptr;
  Car_BrakeAssistant* brakes = nullptr;
};

// The drag grows by the factor per 1/60 s while braking in a forward gear, whatever the frame rate.
TEST_F(CarBrakeAssistantTest, BrakingDragGrowsPerGameSecondAndGoesOnRelease) {
  for (float fps : {60.0f, 30.0f}) {
    SCOPED_TRACE(testing::Message() << fps << " fps");
    SpawnAs(true);
    engine->RunFor(1.0f, 1.0f / fps);
    ASSERT_GT(AccelerateTo(60.0f), 0.0f);
    ASSERT_TRUE(brakes->BrakeAssistant_Active);
    EXPECT_EQ(brakes->BrakingDragFactor, 0.00025f);
    Drive(0, 1);
    engine->RunFor(1.0f, 1.0f / fps);
    // The drag grows only in a forward gear, so a car that had already left it would make the next
    // figure meaningless.
    ASSERT_GE(hub->Gear, 1);
    // One second adds 60 * 0.00025 = 0.015. At 30 fps each step has to add the factor twice to get
    // there.
    EXPECT_NEAR(body->drag, 60.0f * 0.00025f, 0.0003f);
    Drive(0, 0);
    engine->Step(1.0f / fps);
    engine->Step(1.0f / fps);
    EXPECT_EQ(body->drag, 0.0f);
    Destroy(car->gameObject());
    engine->Step(0.01f);
  }
}

TEST_F(CarBrakeAssistantTest, DriftingWithoutThrottleDragsUpToItsCapAndAnAiCarGetsNone) {
  SpawnAs(true);
  profile->isDriftCar = true;  // a drift build keeps the factor its record set
  Run(1.5f);
  brakes->isDrifting = true;
  brakes->BrakingDragFactor = 0.05f;
  Drive(0, 0);
  Run(0.5f);
  // Half a second is 30 additions of 0.05. The tolerance of 0.06 leaves room for one more or less.
  EXPECT_NEAR(body->drag, 1.5f, 0.06f);
  Run(0.5f);
  EXPECT_LT(body->drag, Car_BrakeAssistant::kMostDriftDrag + 0.06f);
  // Throttle alone removes the drag, as isDrifting is still set.
  Drive(0.5f, 0);
  engine->Step(1.0f / 60.0f);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(body->drag, 0.0f);

  SpawnAs(false);
  Run(1.5f);
  // The AI car's factor is not zero, so the missing drag below is not due to the factor.
  EXPECT_EQ(brakes->BrakingDragFactor, 0.0075f);
  Drive(0, 1);
  Run(1.0f);
  EXPECT_EQ(body->drag, 0.0f);
}

TEST_F(CarBrakeAssistantTest, TheMapPlayersEngineIsStartedAgainOnlyWhereTheSceneAsks) {
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "asked" : "not asked");
    SpawnAs(true);
    GameObject* map = GameObject::Create("Map");
    map->AddComponent<Gameplay_Master>()->Player = car->gameObject();
    auto* stall = map->AddComponent<StallEngine>();
    stall->DontStallEngine = asked;
    Run(5.1f);
    ASSERT_TRUE(stall->StallEngine_Active);
    // Both values are zeroed, so whichever is above its limit after the step comes from a restart.
    car->engine->vel = 0.0f;
    car->rpm = 0.0f;
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(car->rpm > 300.0f || car->engine->vel > 0.0f, asked);
    Destroy(map);
    Destroy(car->gameObject());
    engine->Step(0.01f);
  }
}

}  // namespace
