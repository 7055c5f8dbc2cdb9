#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarWheel.h"
#include "game/cars/physics/DrivingAssists.h"
#include "game/cars/physics/Suspension.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// A wheel off any body: only its spin integration and tyre are exercised.
std::unique_ptr<CarWheel> LooseWheel() {
  LogCapture quiet;
  auto w = std::make_unique<CarWheel>(nullptr, nullptr);
  w->useMF52 = false;
  w->rollingCoefficient = 0.0f;
  w->frictionTorque = 0.0f;
  w->brake = 0.0f;
  return w;
}

}  // namespace

TEST(CarWheelTest, SubStepsAtStandstillAndAtSpeed) {
  auto w = LooseWheel();
  w->onGround = false;
  w->driveTorque = 100.0f;
  w->SpinAndTyreForces(0.02f, 1300.0f);
  // Ten sub-steps: the first leaves zero with 0.0001, nine more add a tenth of the drive each.
  EXPECT_NEAR(w->angularVelocity, 0.0001f + 9 * 0.1f * 100.0f * 0.02f / 1.5f, 1e-4f);

  w->angularVelocity = 85.0f;  // one sub-step: a reversing drive torque stops the wheel at zero
  w->driveTorque = -1e6f;
  w->SpinAndTyreForces(0.02f, 1300.0f);
  EXPECT_EQ(w->angularVelocity, 0.0f);
}

TEST(CarWheelTest, StrongBrakeLocksAndNothingIsNaN) {
  auto w = LooseWheel();
  w->onGround = true;
  w->suspension.load = 4000.0f;
  w->localVelo = glm::vec3(0, 0, 20);
  w->wheelVelo = w->localVelo;
  w->angularVelocity = 72.0f;
  w->brake = 1.0f;
  w->brakeFrictionTorque = 1e6f;
  w->SpinAndTyreForces(0.02f, 1300.0f);
  EXPECT_TRUE(w->blocked);
  EXPECT_EQ(w->angularVelocity, 0.0f);
  EXPECT_LT(w->roadForce.z, 0.0f);  // a locked wheel still brakes the car

  w->radius = 0.0f;  // bad data: no radius, no inertia, no body mass
  w->inertia = 0.0f;
  w->localVelo = glm::vec3(0.0f);
  w->SpinAndTyreForces(0.02f, 0.0f);
  EXPECT_TRUE(std::isfinite(w->angularVelocity));
  EXPECT_TRUE(std::isfinite(w->roadForce.x) && std::isfinite(w->roadForce.z));
  EXPECT_EQ(w->Omega(), 0.0f);
}

TEST(CarWheelTest, AirborneWheelHasNoSlipOrForce) {
  auto w = LooseWheel();
  w->onGround = false;
  w->localVelo = glm::vec3(3, 0, 20);
  w->angularVelocity = 10.0f;
  w->SpinAndTyreForces(0.02f, 1300.0f);
  EXPECT_EQ(w->slipRatio, 0.0f);
  EXPECT_EQ(w->slipAngle, 0.0f);
  EXPECT_EQ(w->slipVelo, 0.0f);
  EXPECT_EQ(w->roadForce, glm::vec3(0.0f));
}

TEST(SuspensionTest, CompressionTravelAndAntiRoll) {
  Suspension s;
  s.rideHeight = 0.12f;
  s.bumpTravel = 0.02f;
  s.reboundTravel = -0.18f;
  s.mass = 20.0f;
  s.Update(true, 0.33f, 0.33f);
  EXPECT_FLOAT_EQ(s.compression, 1.0f);
  EXPECT_NEAR(s.maxTravel, 0.2f, 1e-6f);
  s.Update(true, 0.33f, 0.53f);
  EXPECT_NEAR(s.compression, 0.0f, 1e-5f);
  s.compression = 0.5f;
  s.Update(false, 0.33f, 0.0f);
  EXPECT_NEAR(s.compression, 0.5f - 0.02f, 1e-6f);  // one second of air empties it
  EXPECT_EQ(s.force, 0.0f);

  s.antiRollInput = 10.0f;  // far beyond the spring
  s.Update(true, 0.33f, 0.43f);
  const float spring = s.springK * s.compression * s.maxTravel;
  EXPECT_NEAR(s.force - s.CalcDamper(0.0f), 2.0f * spring, 1e-2f);

  s.reboundTravel = s.bumpTravel;  // no travel at all
  s.Update(true, 0.33f, 0.40f);
  EXPECT_TRUE(std::isfinite(s.compression));
  EXPECT_TRUE(std::isfinite(s.force));
}

class DrivingAssistsTest : public EngineFixture {};

TEST_F(DrivingAssistsTest, AntiLockReleasesUntilSlipRecovers) {
  LogCapture quiet;
  Car* car = GameObject::Create("car")->AddComponent<Car>();
  for (int i = 0; i < 4; ++i) car->wheels.push_back(std::make_unique<CarWheel>(nullptr, nullptr));
  for (auto& w : car->wheels) w->angularVelocity = 10.0f;
  DrivingAssists abs(car);
  CarWheel& w = *car->wheels[0];
  const struct {
    float slip;
    bool released;
  } steps[] = {{-0.25f, true}, {-0.15f, true}, {-0.05f, false}, {-0.15f, false}, {-0.3f, true}};
  for (auto s : steps) {
    w.brake = 1.0f;
    w.slipRatio = s.slip;
    abs.AntilockBrakeSystem(w);
    EXPECT_EQ(w.brake == 0.0f, s.released) << s.slip;
    EXPECT_EQ(abs.ABSactive(), s.released) << s.slip;
  }
  for (auto& x : car->wheels) x->angularVelocity = 5.0f;  // too slow for the rule
  w.brake = 1.0f;
  w.slipRatio = -0.9f;
  abs.AntilockBrakeSystem(w);
  EXPECT_EQ(w.brake, 1.0f);
  EXPECT_FALSE(w.ABS);
}
