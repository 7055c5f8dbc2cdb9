#pragma once
#include <map>
#include <optional>
#include <string>

namespace velmora {

// Input values set by a scenario script or a test, by control name ("Vehicle/Throttle").
// The input layer reads them before the devices, so a script can drive the game headless.
class ScriptedInput {
 public:
  static void Set(const std::string& control, float value) { values()[control] = value; }
  static void Clear(const std::string& control) { values().erase(control); }
  static void ClearAll() { values().clear(); }
  static bool Empty() { return values().empty(); }
  static std::optional<float> Get(const std::string& control) {
    auto it = values().find(control);
    if (it == values().end()) return std::nullopt;
    return it->second;
  }

 private:
  static std::map<std::string, float>& values() {
    static std::map<std::string, float> v;
    return v;
  }
};

}  // namespace velmora
