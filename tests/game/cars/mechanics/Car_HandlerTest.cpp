/*
 * Puts a car on flat ground and checks what Car_Handler makes of its motion: lift-off and
 * levelling in the air, the distance counted on marked ground, and the gearbox reset asked for on
 * a full brake. SpawnWithHandler has to run before a test uses handler, which is null until then.
 * The tests then set the body, the hub or the throttle, step the engine and read the handler's and
 * hub's public fields.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/markers/Markers.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

class CarHandlerTest : public CarOnFlatGroundFixture {
 protected:
  void SpawnWithHandler() {
    Spawn();
    handler = car->gameObject()->GetComponent<Car_Handler>();
    ASSERT_NE(handler, nullptr);
    Run(1.0f);  // settled on its springs
  }
  void MarkGround() { engine->FindByPath("Ground")->AddComponent<GroundRef>(); }
  // Gives the angle between the body's up axis and world up, so 0 is upright and 90 is on its
  // side. Rounding can push up.y slightly past 1, where acos would return NaN; the clamp prevents
  // that.
  float TiltDegrees() const {
    glm::vec3 up = body->rotation() * glm::vec3(0, 1, 0);
    return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
  }

  Car_Handler* handler = nullptr;
};

TEST_F(CarHandlerTest, AJumpLiftsOffThenLevelsAfterHalfASecondUntilTheWheelsTouch) {
  SpawnWithHandler();
  ASSERT_TRUE(handler->isCarOnGround);
  body->SetPosition(glm::vec3(0.0f, 12.0f, 0.0f));
  body->SetRotation(Transform::Euler(glm::vec3(10.0f, 0.0f, 25.0f)));
  body->SetVelocity(glm::vec3(0.0f));
  body->SetAngularVelocity(glm::vec3(0.0f));
  float t = 0;
  // Waits for the flag to drop, giving up after half a second, so the delay below is measured from
  // the lift-off frame and not from the teleport.
  while (handler->isCarOnGround && t < 0.5f) {
    engine->Step(1.0f / 60.0f);
    t += 1.0f / 60.0f;
  }
  ASSERT_FALSE(handler->isCarOnGround);
  EXPECT_EQ(handler->TotalWheelsOnAir, 4);
  EXPECT_FALSE(handler->CheckRotationNow);
  const float tilted = TiltDegrees();
  // The two runs bracket the half second: still off at 0.45 s, on at 0.55 s.
  Run(0.45f);
  EXPECT_FALSE(handler->CheckRotationNow);
  Run(0.1f);
  EXPECT_TRUE(handler->CheckRotationNow);
  Run(0.5f);
  EXPECT_LT(TiltDegrees(), tilted * 0.6f);
  Run(3.0f);  // down again
  EXPECT_TRUE(handler->isCarOnGround);
  EXPECT_FALSE(handler->CheckRotationNow);
  EXPECT_EQ(handler->TotalWheelsOnAir, 0);
}

struct DistanceCase {
  const char* name;
  bool marked;
  float throttle;
};

class CarHandlerDistanceTest : public CarHandlerTest, public testing::WithParamInterface<DistanceCase> {};

TEST_P(CarHandlerDistanceTest, CountsOnMarkedGroundAboveWalkingPace) {
  const DistanceCase& c = GetParam();
  if (c.marked) MarkGround();
  SpawnWithHandler();
  glm::vec3 start = body->position();
  Drive(c.throttle, 0);
  Run(8.0f);
  float travelled = glm::distance(start, body->position());
  if (c.marked && c.throttle > 0) {
    ASSERT_GT(travelled, 50.0f);
    // Counts every 0.5 s in straight lines: all but the last half second's stretch.
    EXPECT_NEAR(handler->DriveDistance * 1000.0f, travelled, car->Speed / 3.6f * 0.55f);
    // Speed is in km/h and the distance in metres: at 72 km/h, 20 m/s, one half-second count
    // should be 10 m, give or take 1.5.
    EXPECT_NEAR(handler->DeservedDriveDistance, car->Speed / 3.6f * 0.5f, 1.5f);
  } else {
    EXPECT_EQ(handler->DriveDistance, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Grounds, CarHandlerDistanceTest,
                         testing::Values(DistanceCase{"DrivingOnMarkedGround", true, 0.6f},
                                         DistanceCase{"DrivingOnUnmarkedGround", false, 0.6f},
                                         DistanceCase{"StandingOnMarkedGround", true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarHandlerTest, StandingOnTheFullBrakeInAHighGearAsksForFirst) {
  struct Case {
    int gear;
    float brake;
    bool automatic;
    bool asked;
  };
  SpawnWithHandler();
  for (Case c : {Case{3, 1, true, true}, Case{2, 1, true, true}, Case{1, 1, true, false}, Case{3, 0.9f, true, false},
                 Case{3, 1, false, false}}) {
    SCOPED_TRACE(testing::Message() << "gear " << c.gear << " brake " << c.brake << " auto " << c.automatic);
    // The request from the previous case may still be raised, so it is lowered before each one.
    // Hub, car and gearbox all get the same gear, so the result does not depend on which of them
    // is read.
    hub->_ResetGearbox = false;
    hub->_AutoGearbox = c.automatic;
    hub->Gear = c.gear;
    hub->_BrakeAxis = c.brake;
    car->gear = c.gear;
    car->gearbox->gear = c.gear;
    // The hub reads the car before the handler looks: one frame, checked before the hub takes it.
    hub->disableInput = true;
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(hub->_ResetGearbox, c.asked);
  }
}

}  // namespace
