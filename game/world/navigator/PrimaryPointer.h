#pragma once
#include <glm/glm.hpp>

#include <optional>

namespace velmora {

// The first pointer as the map view reads it: the left mouse button or the first finger down.
class PrimaryPointer {
 public:
  // Where it went down this frame, if it did.
  static std::optional<glm::vec2> PressedThisFrame();
  static bool ReleasedThisFrame();
  static bool Held();
  static glm::vec2 Position();
  // A press there lands on a UI element that catches rays (a button over the map).
  static bool OverUi(glm::vec2 screen);
};

}  // namespace velmora
