/*
 * Turns text into the inputs held on a car, for the command line and the scenario file alike. One
 * table pairs each float input with its field and range, so a name is recognised, bounded and
 * stored from the same row. Gear is handled apart, being an optional whole number. A refused value
 * leaves the inputs as they were.
 */
#include "tools/carlab/CarLabInputs.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/reflect/NamedBound.h"

namespace velmora {
namespace {

using Axis = NamedBound<CarLabInputs>;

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
  return input == "gear" || Axis::Find(kAxes, input);
}

bool CarLabInputs::ReadNumber(const std::string& name, const std::string& text, float lo, float hi, float& out,
                              std::string& error) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // The end pointer must reach the terminator, so "0.5x" is refused. The isfinite test is needed
  // because strtof accepts "nan", which neither range comparison would catch.
  if (text.empty() || *end != '\0' || !std::isfinite(v) || v < lo || v > hi) {
    error = name + " " + text + " is not a number from " + Log::Join(lo) + " to " + Log::Join(hi);
    return false;
  }
  out = v;
  return true;
}

bool CarLabInputs::Set(const std::string& input, const std::string& value, std::string& error) {
  char* end = nullptr;
  if (input == "gear") {
    const long g = std::strtol(value.c_str(), &end, 10);
    // "2.5" is refused because strtol stops at the point and leaves end on it.
    if (value.empty() || *end != '\0' || g < -1 || g > kHighestGear) {
      error = "gear " + value + " is not a whole number from -1 to " + std::to_string(kHighestGear);
      return false;
    }
    gear = static_cast<int>(g);
    return true;
  }
  if (const Axis* a = Axis::Find(kAxes, input)) return ReadNumber(input, value, a->min, a->max, this->*a->field, error);
  error = "unknown input " + input;
  return false;
}

}  // namespace velmora
