#pragma once
#include <optional>
#include <string>

namespace velmora {

// The driver's inputs the lab holds on a car: pedals, steering and, when set, a gear held with
// the automatic gearbox off.
struct CarLabInputs {
  float throttle = 0.0f, brake = 0.0f, steer = 0.0f, handbrake = 0.0f;
  std::optional<int> gear;

  static bool Known(const std::string& input);
  // A number from lo to hi read from text; false with "<name> <text> is not a number from lo to hi".
  static bool ReadNumber(const std::string& name, const std::string& text, float lo, float hi, float& out,
                         std::string& error);
  // Sets one input from its text; false with the reason when the name or the value is bad.
  bool Set(const std::string& input, const std::string& value, std::string& error);
};

}  // namespace velmora
