/*
 * Exercises the engine, turbo and clutch as plain objects, without a scene or a car. Each test
 * sets speeds, throttle or torque directly, calls one calculation and compares it with a value
 * worked out by hand. The engine keeps its speed and limiter state between calls, so the order of
 * the calls inside a test matters. Speeds are in radians per second, while ratings and limits are
 * in rpm.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/cars/physics/Clutch.h"
#include "game/cars/physics/CarEngine.h"
#include "game/cars/physics/Turbo.h"

using namespace velmora;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Each point holds rpm, drag torque and drive torque, in that order, sorted by rising rpm.
const std::vector<glm::vec3> kDefaultCurve{{0, 0, 0},         {1000, -50, 140},  {2000, -80, 170},
                                           {3000, -100, 205}, {4000, -130, 230}, {5000, -180, 240},
                                           {6000, -250, 230}, {7000, -330, 170}, {8000, -430, 0}};
// Converts rpm to radians per second: 3000 rpm is about 314.16.
float Vel(float rpm) { return rpm * kPi / 30.0f; }
}  // namespace

TEST(CarEngineTest, CurveLookup) {
  CarEngine e;
  e.LoadCurveData(kDefaultCurve);
  EXPECT_EQ(e.engineDataLen, 9);
  const struct {
    float rpm, torque;
  } rows[] = {{-10, 0}, {8000, 0}, {9000, 0}, {4500, 235}, {1000, 140}, {500, 70}};
  // Values between points are interpolated: 4500 lies halfway between 230 and 240, hence 235.
  // Outside the table the torque is zero.
  for (auto r : rows) EXPECT_NEAR(e.EvaluateTorqueCurve(r.rpm), r.torque, 1e-3f) << r.rpm;
  EXPECT_NEAR(e.EvaluateDragCurve(4500), -155.0f, 1e-3f);
  CarEngine empty;
  EXPECT_EQ(empty.EvaluateTorqueCurve(3000), 0.0f);
}

TEST(CarEngineTest, SimpleModelRatings) {
  CarEngine e;
  e.throttle = 1.0f;
  EXPECT_NEAR(e.CalcTorque(5000), 294.21f, 0.01f);
  EXPECT_NEAR(e.CalcTorque(6500), 255.0f * 745.7f / (6500 * 2 * kPi / 60), 0.01f);
  EXPECT_NEAR(e.CalcTorque(6500), 279.0f, 1.0f);
  EXPECT_EQ(e.CalcTorque(-5), 0.0f);
  e.powerRPM = e.torqueRPM;  // degenerate ratings must not give a non-number
  EXPECT_TRUE(std::isfinite(e.CalcTorque(6000)));
}

TEST(CarEngineTest, IdleCutAndRevLimitHysteresis) {
  CarEngine e;
  e.limitRPM = 7000;
  e.limitRPMlogic = 100;
  const struct {
    float rpm, pedal, throttle;
  } rows[] = {{500, 0, 0.5f}, {200, 1, 0}, {7200, 1, 0}, {3000, 0.3f, 0.3f}};
  for (auto r : rows) {
    // Integrate overwrites the throttle, so speed and pedal are both set again for each row.
    e.vel = Vel(r.rpm);
    e.throttle = r.pedal;
    e.Integrate(0, e.vel);
    EXPECT_FLOAT_EQ(e.throttle, r.throttle) << r.rpm;
  }
  e.vel = Vel(7050);
  e.Integrate(0, e.vel);
  EXPECT_TRUE(e.revLimitExceeded);
  // The cut holds until the speed falls below 7000 - 100 = 6900 rpm, so 6950 keeps it and 6890
  // clears it.
  e.vel = Vel(6950);
  e.Integrate(0, e.vel);
  EXPECT_TRUE(e.revLimitExceeded);
  e.vel = Vel(6890);
  e.Integrate(0, e.vel);
  EXPECT_FALSE(e.revLimitExceeded);
  e.vel = -Vel(3000);
  e.Integrate(0, 0);
  EXPECT_NEAR(e.vel, Vel(3000), 1e-3f);
}

TEST(CarEngineTest, ClutchDragLimitedToMatchingTorque) {
  CarEngine e;
  e.vel = Vel(3000);
  // The most torque that can pass without overshooting: it brings the engine to the clutch speed
  // within one 0.02 s step.
  const float limit = (e.vel - Vel(2990)) * e.inertia / 0.02f;
  EXPECT_NEAR(e.Integrate(1e6f, Vel(2990)), limit, 1e-2f);
  EXPECT_NEAR(e.Integrate(200.0f, 0.0f), 200.0f, 1e-4f);
}

TEST(CarEngineTest, FourStagesAreClassicalRungeKutta) {
  CarEngine e;
  e.vel = 100.0f;
  e.totalTorque = 30.0f;
  e.inertia = 0.3f;
  e.RKInit();
  e.RKStep1();
  e.RKStep2();
  e.RKStep3();
  e.RKStep4();
  // Constant torque gives 30 / 0.3 = 100 rad/s², so the four weighted stages must add exactly 100
  // * 0.02 = 2.
  EXPECT_NEAR(e.vel, 100.0f + 0.02f * 100.0f, 1e-4f);
}

TEST(CarEngineTest, TurboBoostBounds) {
  CarEngine e;
  Turbo t;
  t.engine = &e;
  e.throttle = 1.0f;
  e.rawTorque = 200.0f;
  t.maxBoost = 0.0f;
  e.vel = Vel(6000);
  for (int i = 0; i < 100; ++i) t.CalcBoost();
  EXPECT_EQ(t.boost, 0.0f);
  t.maxBoost = 0.8f;
  for (int i = 0; i < 100; ++i) t.CalcBoost();
  EXPECT_GT(t.boost, 0.0f);
  EXPECT_LE(t.boost, 0.8f);
  EXPECT_NEAR(e.inputTorque, 200.0f * t.boost, 1e-3f);
  // Below the boost band a single call drops the boost to zero, with no gradual decay.
  e.vel = Vel(2000);
  t.CalcBoost();
  EXPECT_EQ(t.boost, 0.0f);
  e.limitRPM = t.referenceRpm;  // no boost band at all
  e.vel = Vel(3000);
  t.CalcBoost();
  EXPECT_EQ(t.boost, 0.0f);
}

TEST(CarEngineTest, ClutchPlateLimitsTorque) {
  Clutch c;
  c.torqueCapacity = 300;
  c.position = 1;
  EXPECT_EQ(c.GetTorque(100, 90), 300.0f);
  EXPECT_TRUE(c.disengaged);
  EXPECT_TRUE(c.engaged);
  c.position = 0.5f;
  // Half position and a speed difference of 0.5 give 300 * 0.5 * 0.5 = 75; the difference of 10
  // above hit the capacity.
  EXPECT_NEAR(c.GetTorque(100, 99.5f), 75.0f, 1e-3f);
  EXPECT_FALSE(c.disengaged);
}
