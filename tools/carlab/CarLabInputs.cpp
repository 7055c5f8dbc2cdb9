#include "tools/carlab/CarLabInputs.h"

#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

struct Axis {
  const char* name;
  float CarLabInputs::*field;
  float lo, hi;
};

constexpr Axis kAxes[] = {
    {"throttle", &CarLabInputs::throttle, 0.0f, 1.0f},
    {"brake", &CarLabInputs::brake, 0.0f, 1.0f},
    {"steer", &CarLabInputs::steer, -1.0f, 1.0f},
    {"handbrake", &CarLabInputs::handbrake, 0.0f, 1.0f},
};

// No packaged gearbox has more gears; a gear past a car's last one is held in its last.
constexpr int kHighestGear = 12;

}  // namespace

bool CarLabInputs::Known(const std::string& input) {
  if (input == "gear") return true;
  for (const Axis& a : kAxes)
    if (input == a.name) return true;
  return false;
}

bool CarLabInputs::Set(const std::string& input, const std::string& value, std::string& error) {
  char* end = nullptr;
  if (input == "gear") {
    const long g = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || g < -1 || g > kHighestGear) {
      error = "gear " + value + " is not a whole number from -1 to " + std::to_string(kHighestGear);
      return false;
    }
    gear = static_cast<int>(g);
    return true;
  }
  for (const Axis& a : kAxes) {
    if (input != a.name) continue;
    const float v = std::strtof(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !std::isfinite(v) || v < a.lo || v > a.hi) {
      error = input + " " + value + " is not a number from " + (a.lo < 0.0f ? "-1" : "0") + " to 1";
      return false;
    }
    this->*a.field = v;
    return true;
  }
  error = "unknown input " + input;
  return false;
}

}  // namespace velmora
