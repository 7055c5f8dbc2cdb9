/*
 * Reads raw axes and buttons as binding values, with missing ones read as zero.
 */
#include "engine/input/Joystick.h"

namespace velmora {

glm::vec2 Joystick::stick() const {
  return glm::vec2(axes.size() > 0 ? axes[0] : 0.0f, axes.size() > 1 ? -axes[1] : 0.0f);
}

glm::vec4 Joystick::Read(const std::string& control) const {
  if (control == "stick") return glm::vec4(stick(), 0, 0);
  // Any name but "stick" reads the first button.
  return glm::vec4(!buttons.empty() && buttons[0] ? 1.0f : 0.0f, 0, 0, 0);
}

}  // namespace velmora
