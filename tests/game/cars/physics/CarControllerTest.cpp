/*
 * Checks how the hub turns raw axis values into steering, pedals and shift requests on a bare car.
 * A test writes the hub's underscore fields, advances time with Run and reads the result back. The
 * assists are off, so the steering numbers come from the ramp and the response shape alone.
 * Steering carries over between runs, so later expectations build on earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// A hub over a car without wheels or body: enough for the input step.
class CarControllerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* o = GameObject::Create("car");
    car = o->AddComponent<Car>();
    hub = o->AddComponent<CarController>();
    hub->AiInput = true;
    hub->combinedAxis = false;
    hub->steerSpeedAssist = false;
    hub->steerLockAssist = false;
  }
  Car* car = nullptr;
  CarController* hub = nullptr;
};

}  // namespace

TEST_F(CarControllerTest, SteeringShapeAndRamp) {
  hub->steerTime = 0.5f;
  hub->steerReleaseTime = 0.25f;
  hub->_SteerAxis = 1.0f;
  Run(0.25f);
  // Half of steerTime gives half lock; the tolerance equals 0.02 s of ramp, 0.02 / 0.5 = 0.04.
  EXPECT_NEAR(car->steer, 0.5f, 0.04f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(car->steer, 1.0f);
  hub->_SteerAxis = 0.0f;
  Run(0.26f);
  EXPECT_FLOAT_EQ(car->steer, 0.0f);
  hub->_SteerAxis = 0.5f;
  Run(1.0f);
  EXPECT_FLOAT_EQ(car->steer, 0.25f);
  // The expected exponent is 1 / 0.25 = 4, which gives 0.5 * 0.5^4 = 0.03125.
  hub->steerSensitivity = 0.25f;
  Run(1.0f);
  EXPECT_NEAR(car->steer, 0.5f * std::pow(0.5f, 4.0f), 1e-5f);
}

TEST_F(CarControllerTest, PedalsReverseSwapAndHandbrakeClutch) {
  Run(0.05f);
  hub->_ThrottleAxis = 0.0f;
  hub->_BrakeAxis = 1.0f;
  car->gear = -1;
  Run(0.02f);
  EXPECT_EQ(car->throttle, 1.0f);
  EXPECT_EQ(car->brake, 0.0f);
  EXPECT_EQ(car->throttleInput, 1.0f);
  car->gear = 1;
  hub->_HandbrakeAxis = 1.0f;
  Run(0.02f);
  EXPECT_EQ(car->clutch, 1.0f);
  EXPECT_TRUE(car->bybassShift);
  hub->_HandbrakeAxis = 0.99f;
  Run(0.02f);
  EXPECT_EQ(car->clutch, 0.0f);
  EXPECT_FALSE(car->bybassShift);
  // _BrakeAxis still holds 1, so a brake of 0.4 shows that the combined axis replaces the separate
  // pedals.
  hub->combinedAxis = true;
  hub->_ThrottleAndBrakeAxis = -0.4f;
  Run(0.02f);
  EXPECT_FLOAT_EQ(car->brake, 0.4f);
  EXPECT_EQ(car->throttle, 0.0f);
}

TEST_F(CarControllerTest, SpeedReadOutTruncates) {
  car->Speed = 2.9f;
  Run(0.02f);
  EXPECT_EQ(hub->Speed, 2);
  Run(0.02f);
  EXPECT_TRUE(hub->isCarFullyStopped);
}

TEST_F(CarControllerTest, ShiftPulseLastsFiftyMilliseconds) {
  Run(0.02f);
  hub->_GearShiftUp = true;
  hub->DisableGearbox(0.05f);
  Run(0.03f);
  EXPECT_TRUE(car->shiftUp);
  // This request comes 0.03 s into the pulse and must not extend it: the flag is down 0.04 s
  // later.
  hub->DisableGearbox(0.05f);
  Run(0.04f);
  EXPECT_FALSE(hub->_GearShiftUp);
}
