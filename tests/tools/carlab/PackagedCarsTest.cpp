#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/carlab/CarLab.h"

using namespace velmora;

namespace {

// Every packaged car, driven through the lab as anyone tuning it would.
class PackagedCarsTest : public ::testing::Test {
 protected:
  std::vector<CarLabSample> Drive(const std::string& car, std::vector<std::string> args) {
    args.insert(args.begin(), {"--car", car});
    CarLabOptions o;
    std::string error;
    EXPECT_TRUE(CarLabOptions::Parse(args, o, error)) << error;
    std::vector<CarLabSample> rows;
    EXPECT_TRUE(lab.Drive(o, CarLabScenario(), rows, error)) << error;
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
        if (!nearShift[i] && rows[i].t > 0.3f)
          EXPECT_GT(rows[i].rpm - rows[i - 1].rpm, -150.0f) << "at " << rows[i].t << " s";
      }
      EXPECT_LT(rollback, 0.3f);
      // On 20 degrees (a 36 % grade) an entry car climbs at walking pace; every car climbs.
      const float reach = slope < 20 ? 40.0f : 5.0f;
      EXPECT_GT(rows.back().position.z - start.z, reach);
      EXPECT_GT(rows.back().speedKmh, reach);
    }
}
