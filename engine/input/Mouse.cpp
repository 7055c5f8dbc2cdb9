/*
 * Stores held buttons by number and answers binding reads by control name, with motion and
 * position in x and y and a button as 0 or 1 in x.
 */
#include "engine/input/Mouse.h"

namespace velmora {
namespace {
// Returns 0 for a name that is no button; IsPressed refuses 0, so an unknown control reads as
// zero.
int ButtonOf(const std::string& control) {
  if (control == "leftButton") return 1;
  if (control == "middleButton") return 2;
  if (control == "rightButton") return 3;
  return 0;
}
}  // namespace

void Mouse::SetButton(int button, bool down) {
  if (button >= 1 && button <= 3) buttons_[static_cast<size_t>(button)] = down;
}

bool Mouse::IsPressed(int button) const { return button >= 1 && button <= 3 && buttons_[static_cast<size_t>(button)]; }

bool Mouse::HasControl(const std::string& control) {
  return ButtonOf(control) != 0 || control == "position" || control == "delta" || control == "scroll";
}

glm::vec4 Mouse::Read(const std::string& control) const {
  if (control == "position") return glm::vec4(position, 0, 0);
  if (control == "delta") return glm::vec4(delta, 0, 0);
  if (control == "scroll") return glm::vec4(scroll, 0, 0);
  return glm::vec4(IsPressed(ButtonOf(control)) ? 1.0f : 0.0f, 0, 0, 0);
}

}  // namespace velmora
