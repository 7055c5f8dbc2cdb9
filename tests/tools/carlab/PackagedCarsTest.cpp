#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "tools/carlab/CarLab.h"

using namespace velmora;

namespace {

// Every packaged car, driven through the lab as anyone tuning it would.
class PackagedCarsTest : public ::testing::Test {
 protected:
  std::vector<CarLabSample> Drive(const std::string& car, std::vector<std::string> args,
                                  const CarLabScenario& scenario = CarLabScenario(),
                                  const CarLab::SetUp& setUp = nullptr) {
    args.insert(args.begin(), {"--car", car});
    CarLabOptions o;
    std::string error;
    EXPECT_TRUE(CarLabOptions::Parse(args, o, error)) << error;
    std::vector<CarLabSample> rows;
    EXPECT_TRUE(lab.Drive(o, scenario, rows, error, setUp)) << error;
    return rows;
  }
  CarLab lab;
};

}  // namespace

// Cruising, pulling and braking at every speed the cars reach: once the launch has settled, no
// wheel's tyre force flips its sign from one step to the next and its slip changes smoothly.
TEST_F(PackagedCarsTest, WheelsHoldSteadyAtEverySpeed) {
  const struct {
    const char* what;
    std::vector<std::string> args;
  } inputs[] = {{"coast", {}}, {"throttle", {"--throttle", "1"}}, {"brake", {"--brake", "0.3"}}};
  for (const CarLab::PackagedCar& car : lab.List())
    for (int kmh : {20, 60, 100, 160, 200})
      for (const auto& in : inputs) {
        SCOPED_TRACE(car.name + " at " + std::to_string(kmh) + " km/h, " + in.what);
        std::vector<std::string> args = in.args;
        args.insert(args.end(), {"--speed", std::to_string(kmh), "--seconds", "1.5"});
        const std::vector<CarLabSample> rows = Drive(car.name, args);
        for (size_t i = 15; i + 1 < rows.size(); ++i)
          for (int w = 0; w < 4; ++w) {
            const CarLabSample::Wheel& a = rows[i].wheels[w];
            const CarLabSample::Wheel& b = rows[i + 1].wheels[w];
            const bool flipped = a.fx * b.fx < 0.0f && std::fabs(a.fx) > 100.0f && std::fabs(b.fx) > 100.0f;
            EXPECT_FALSE(flipped) << "wheel " << w << " at " << rows[i].t << " s: " << a.fx << " then " << b.fx;
            EXPECT_LT(std::fabs(b.slip - a.slip), 0.03f) << "wheel " << w << " at " << rows[i].t << " s";
            EXPECT_GT(b.load, 0.0f) << "wheel " << w << " left the ground at " << rows[i + 1].t << " s";
          }
      }
}

// Parked with the handbrake on a slope its tyres hold, a car settles and then stays put.
TEST_F(PackagedCarsTest, ParkedCarsStayPutOnSlopes) {
  for (const CarLab::PackagedCar& car : lab.List())
    for (int slope : {0, 10, 20, 30}) {
      SCOPED_TRACE(car.name + " on " + std::to_string(slope) + " degrees");
      const std::vector<CarLabSample> rows =
          Drive(car.name, {"--slope", std::to_string(slope), "--handbrake", "1", "--seconds", "10"});
      ASSERT_EQ(rows.size(), 500u);
      const float moved = glm::length(rows.back().position - rows[rows.size() - 51].position);
      EXPECT_LT(moved, 0.001f);  // under 1 mm/s over the last second
      EXPECT_LT(glm::length(rows.back().position - rows.front().position), 0.05f);
      for (const auto& w : rows.back().wheels) EXPECT_GT(w.load, 500.0f);
    }
}

// Pulling away from rest uphill: a short roll back while the clutch bites, then a steady climb
// with no judder of the crank (no sudden drop of its speed in one gear, shifts aside).
TEST_F(PackagedCarsTest, CarsPullAwayUphillWithoutJudder) {
  for (const CarLab::PackagedCar& car : lab.List())
    for (int slope : {0, 10, 20}) {
      SCOPED_TRACE(car.name + " on " + std::to_string(slope) + " degrees");
      const std::vector<CarLabSample> rows =
          Drive(car.name, {"--slope", std::to_string(slope), "--throttle", "1", "--seconds", "8"});
      const glm::vec3 start = rows.front().position;
      float rollback = 0.0f;
      // A shift's de-clutch lets the crank fall before the gear changes, its re-clutch after.
      std::vector<bool> nearShift(rows.size(), false);
      for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].gear != rows[i - 1].gear)
          for (size_t j = i > 10 ? i - 10 : 0; j < std::min(rows.size(), i + 11); ++j) nearShift[j] = true;
      for (size_t i = 1; i < rows.size(); ++i) {
        rollback = std::max(rollback, start.z - rows[i].position.z);
        if (!nearShift[i] && rows[i].t > 0.3f) {
          EXPECT_GT(rows[i].rpm - rows[i - 1].rpm, -150.0f) << "at " << rows[i].t << " s";
        }
      }
      EXPECT_LT(rollback, 0.3f);
      // On 20 degrees (a 36 % grade) an entry car climbs at walking pace; every car climbs.
      const float reach = slope < 20 ? 40.0f : 5.0f;
      EXPECT_GT(rows.back().position.z - start.z, reach);
      EXPECT_GT(rows.back().speedKmh, reach);
    }
}

// Flat out down a long straight for two and a half minutes (up to 14 km) with nobody steering
// but for a twitch of the wheel after a minute: every car holds its line (a lane's width over the
// whole run, its slip angles back to nothing, no yaw divergence) and no tyre chatters,
// held on its limiter's fuel cut, with all its differentials locking, and with every
// counter-steer weight of the hub from the least its drive layout needs up to full. (The tyre
// model oversteers about straight ahead when only the rear wheels drive, and the counter-steer
// is what holds such a car: flat out a rear-driven car needs about 0.4, an all-wheel-driven one
// about 0.1; the table starts from a round weight above that.)
TEST_F(PackagedCarsTest, CarsHoldTheirLaneFlatOut) {
  CarLabScenario twitch;
  std::string error;
  ASSERT_TRUE(CarLabScenario::Parse("at 60 steer 0.05\nat 60.1 steer 0\n", "twitch", twitch, error)) << error;
  const std::map<std::string, float> leastWeight{{"FWD", 0.0f}, {"AWD", 0.25f}, {"RWD", 0.5f}};
  struct Case {
    std::string what;
    bool onLimiter;
    std::function<void(Car&, CarController&)> tune;
  };
  for (const CarLab::PackagedCar& car : lab.List()) {
    std::vector<Case> cases;
    for (int percent : {0, 25, 50, 75, 100})
      if (percent >= 100.0f * leastWeight.at(car.drive))
        cases.push_back({"counter-steer " + std::to_string(percent) + " %", false,
                         [percent](Car&, CarController& hub) { hub.steeringLockAssist = percent / 100.0f; }});
    // In the gear below its top one (the runs before have counted its gears) the car runs into
    // its limiter and stays on the fuel cut.
    cases.push_back({"on the limiter", true, nullptr});
    // As hard as the drift builds lock theirs, the centre one too.
    cases.push_back({"differentials locking", false, [](Car& c, CarController&) {
                       c.differentialPowerRatio = 0.8f;
                       c.differentialCoastRatio = 0.5f;
                       c.diffPower4WDEffect = c.diffCoast4WDEffect = c.diffPreload4WDEffect = glm::vec3(1.0f);
                     }});
    int gears = 0;
    for (const Case& k : cases) {
      SCOPED_TRACE(car.name + ", " + k.what);
      // Where the run sets off and along which line: a car settles a fraction of a milliradian
      // off the ground's axis, which over 14 km would make a lane of its own.
      glm::vec3 start(0.0f), heading(0.0f, 0.0f, 1.0f);
      float limit = 0.0f;
      const auto setUp = [&](Car& c, CarController& hub) {
        if (k.tune) k.tune(c, hub);
        start = c.rigidbody->position();
        heading = c.transform()->forward();
        limit = c.limitRPM;
        gears = static_cast<int>(c.gearRatios.size()) - 1;
      };
      std::vector<std::string> args{"--throttle", "1", "--seconds", "150"};
      if (k.onLimiter) {
        ASSERT_GT(gears, 1);
        args.insert(args.end(), {"--speed", "100", "--gear", std::to_string(gears - 1)});
      }
      const std::vector<CarLabSample> rows = Drive(car.name, args, twitch, setUp);
      ASSERT_EQ(rows.size(), 7500u);
      float off = 0.0f, lateSlip = 0.0f, lateRpm = 0.0f;
      int zigzags = 0;
      // A tyre force swinging back and forth by over 1 kN on consecutive steps is chatter; a
      // shift's re-clutch makes one swing, not two.
      const auto swing = [](float x, float y, float z) {
        return (y - x) * (z - y) < 0.0f && std::fabs(y - x) > 1000.0f && std::fabs(z - y) > 1000.0f;
      };
      for (size_t i = 0; i < rows.size(); ++i) {
        const glm::vec3 d = rows[i].position - start;
        off = std::max(off, std::fabs(d.x * heading.z - d.z * heading.x));
        const bool late = rows[i].t > 120.0f;
        if (late) lateRpm = std::max(lateRpm, rows[i].rpm);
        for (int w = 0; w < 4; ++w) {
          ASSERT_GT(rows[i].wheels[w].load, 0.0f) << "wheel " << w << " left the ground at " << rows[i].t << " s";
          if (late) lateSlip = std::max(lateSlip, std::fabs(rows[i].wheels[w].slipAngle));
          if (i >= 50 && i + 1 < rows.size() &&
              swing(rows[i - 2].wheels[w].fx, rows[i - 1].wheels[w].fx, rows[i].wheels[w].fx) &&
              swing(rows[i - 1].wheels[w].fx, rows[i].wheels[w].fx, rows[i + 1].wheels[w].fx))
            ++zigzags;
        }
      }
      EXPECT_LT(off, 3.5f) << "metres off the line it set off along: more than a lane's width";
      EXPECT_LT(lateSlip, 0.05f) << "degrees of slip angle: it yaws off its line";
      EXPECT_EQ(zigzags, 0) << "a tyre chatters";
      if (k.onLimiter) {
        EXPECT_GT(lateRpm, 0.97f * limit) << "it stays on its limiter";
      }
    }
  }
}
