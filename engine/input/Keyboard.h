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
  // Forgets the presses of the previous frame; called once at frame start.
  void BeginFrame() { downThisFrame_.fill(false); }

  // By key name: held now, and went down during this frame (a tap within one frame counts).
  bool GetKey(const std::string& keyName) const { return IsPressed(ScancodeOf(keyName)); }
  bool GetKeyDown(const std::string& keyName) const;
  bool AnyKeyDown() const;

  // The SDL scancode of a key name; -1 when there is no such key.
  static int ScancodeOf(const std::string& keyName);
  static bool HasControl(const std::string& control) { return ScancodeOf(control) >= 0; }

 private:
  std::array<bool, 512> keys_{};
  std::array<bool, 512> downThisFrame_{};
};

}  // namespace velmora
