#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Time.h"
#include "game/cars/physics/Differential.h"
#include "game/cars/physics/CarEngine.h"
#include "game/cars/physics/Gearbox.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {
float Vel(float rpm) { return rpm * std::numbers::pi_v<float> / 30.0f; }
}  // namespace

TEST(GearboxTest, GearNames) {
  Gearbox g;
  const struct {
    int gear;
    const char *titled, *plain;
  } rows[] = {{-1, "R", "R"}, {0, "N", "N"}, {1, "1st", "1"}, {2, "2nd", "2"},
              {3, "3rd", "3"}, {4, "4th", "4"}, {5, "5th", "5"}};
  for (auto r : rows) {
    g.gear = r.gear;
    EXPECT_EQ(g.GetGearName(true), r.titled);
    EXPECT_EQ(g.GetGearName(false), r.plain);
  }
}

TEST(GearboxTest, ShiftTargets) {
  const struct {
    int gear;
    bool up, down;
    int next;
  } rows[] = {{0, true, false, 1}, {-1, true, true, 0}, {1, false, true, 0}, {0, false, true, -1}, {3, true, false, 4}};
  for (auto r : rows) {
    Gearbox g;
    g.maxGears = 5;
    g.shiftUp = r.up;
    g.shiftDown = r.down;
    g.Shift(r.gear);
    EXPECT_EQ(g.nextGear, r.next) << r.gear;
    EXPECT_GT(g.autoShiftStart, 0.0f);
  }
  Gearbox top;
  top.maxGears = 5;
  top.shiftUp = true;
  top.Shift(5);
  EXPECT_EQ(top.autoShiftStart, 0.0f);
}

TEST(GearboxTest, LaunchClutchAndNoDecisionWhileSlipping) {
  CarEngine e;
  Gearbox g;
  g.engine = &e;
  g.gear = 1;
  e.vel = Vel(1750);
  g.Update();
  EXPECT_NEAR(g.startClutch, 0.5f, 1e-3f);
  g.autoClutchRPM = 1500;  // no ramp width
  g.Update();
  EXPECT_TRUE(std::isfinite(g.startClutch));
  e.vel = Vel(7000);
  g.slip = 0.5f;  // above 1 - 0.6
  g.shiftUp = false;
  g.Update();
  EXPECT_FALSE(g.shiftUp);
  g.slip = 0.0f;
  g.Update();
  EXPECT_TRUE(g.shiftUp);
}

class GearboxClockTest : public EngineFixture {};

TEST_F(GearboxClockTest, SimpleShiftSequenceTiming) {
  struct Driver : Component {
    CarEngine e;
    Gearbox g;
    std::vector<std::pair<float, int>> log;
    void FixedUpdate() override {
      g.engine = &e;
      g.gear = g.gear == 0 && log.empty() ? 1 : g.gear;
      e.vel = g.gear == 1 ? Vel(7000) : Vel(5000);
      g.Update();
      log.emplace_back(Time::time(), g.gear);
    }
  };
  Driver* d = GameObject::Create("gearbox")->AddComponent<Driver>();
  Run(0.5f);
  float changedAt = -1;
  for (auto& [t, gear] : d->log)
    if (gear == 2 && changedAt < 0) changedAt = t;
  ASSERT_GE(changedAt, 0.0f);
  const float started = d->log.front().first;
  EXPECT_NEAR(changedAt - started, 0.1f, 0.021f);
  EXPECT_EQ(d->g.autoShiftStart, 0.0f);  // the whole shift took 0.2 s
  EXPECT_EQ(d->g.shiftThrottle, 1.0f);
}

TEST(GearboxTest, ReverseToggleOncePerPress) {
  Gearbox g;
  g.gear = 1;
  g.throttleInput = -1;
  g.speed = 0;
  g.Update();
  EXPECT_EQ(g.gear, -1);
  g.Update();  // a second physics step within the same frame
  EXPECT_EQ(g.gear, -1);
  g.throttleInput = 1;
  g.Update();
  g.throttleInput = -1;
  g.Update();
  EXPECT_EQ(g.gear, 1);
}

TEST(DifferentialTest, SplitAndLock) {
  Differential d;
  d.finalDrive = 4.1f;
  d.powerRatio = 0.75f;
  d.coastRatio = 0.25f;
  d.preloadTorque = 30;
  d.torqueSplit = 0.5f;
  d.CalcSpeed(10, 10);
  d.CalcTorque(100);
  EXPECT_NEAR(d.torque1, 4.1f * 50, 1e-3f);
  EXPECT_NEAR(d.torque2, 4.1f * 50, 1e-3f);
  d.CalcSpeed(20, 10);  // the faster output gives torque to the slower, up to the limit
  d.CalcTorque(100);
  EXPECT_NEAR(d.torque1, 4.1f * 50 - 75, 1e-3f);
  EXPECT_NEAR(d.torque2, 4.1f * 50 + 75, 1e-3f);
  d.CalcTorque(-100);  // coast: limit 0.25 x 0.75 x 100
  EXPECT_NEAR(d.torque2 - d.torque1, -4.1f * 0 + 2 * 18.75f, 1e-3f);
  d.powerRatio = 0;
  d.CalcTorque(100);
  EXPECT_NEAR(d.torque1, d.torque2, 1e-4f);
}

// A lock far stiffer than one physics step can follow: the formula taken as it stands overturns
// the gap between the two speeds every step and ends swinging between its limits. Taken
// implicitly it settles on the torque the formula rests at, even when the car misjudges by half
// how far the lock moves the speeds (the toy below closes the gap by `actual` times the
// response the differential is told), and without a swing unless it judged the response short.
TEST(DifferentialTest, StiffLockSettlesWhereItsFormulaRests) {
  constexpr float T = 1000, preload = 50;
  for (float gain : {0.5f, 3.0f, 20.0f})
    for (float actual : {0.5f, 1.0f, 1.5f})
      for (bool implicit : {false, true}) {
        SCOPED_TRACE("gain " + std::to_string(gain) + ", actual " + std::to_string(actual) +
                     (implicit ? ", implicit" : ", explicit"));
        Differential d;
        d.finalDrive = 1;
        d.powerRatio = 0.5f;  // lock limit 500 N m
        d.preloadTorque = preload;
        d.torqueSplit = 0.5f;
        const float stiffness = 0.5f * T + preload;
        const float response = gain / stiffness;  // speed gap closed per N m over a step
        d.lockResponse = implicit ? response : 0.0f;
        // Without a lock the gap would be `open`; the formula rests where lock = stiffness x gap.
        const float closing = actual * response;
        const float rest = 250.0f, open = rest * (1.0f + stiffness * closing) / stiffness;
        float lock = 0, gap = open;
        int swings = 0;
        for (int step = 0; step < 40; ++step) {
          d.BeginStep();
          d.CalcSpeed(gap, 0);
          d.CalcTorque(T);
          d.CalcTorque(T);  // the step's later evaluations see the same speeds and start
          const float next = (d.torque2 - d.torque1) / 2;
          if ((next - rest) * (lock - rest) < 0) ++swings;
          lock = next;
          gap = open - closing * lock;
        }
        const bool stable = gain * actual < 1;  // the formula alone settles only for a soft lock
        if (implicit || stable) {
          EXPECT_NEAR(lock, rest, 0.5f);
        } else {
          EXPECT_GT(std::fabs(lock - rest), 100.0f);
        }
        if (implicit && actual <= 1) {
          EXPECT_EQ(swings, 0);
        }
      }
}
