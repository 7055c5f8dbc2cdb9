#pragma once
#include <glm/glm.hpp>

#include <array>
#include <string>

namespace velmora {

// Which physical keys are held. Keys are named as in binding paths ("w", "upArrow",
// "leftShift"), by their place on a US layout, whatever the active layout prints on them.
class Keyboard {
 public:
  void SetKey(int scancode, bool down);
  bool IsPressed(int scancode) const;
  void ReleaseAll() { keys_.fill(false); }

  // The SDL scancode of a key name; -1 when there is no such key.
  static int ScancodeOf(const std::string& keyName);
  static bool HasControl(const std::string& control) { return ScancodeOf(control) >= 0; }
  glm::vec4 Read(const std::string& control) const;

 private:
  std::array<bool, 512> keys_{};
};

}  // namespace velmora
