/*
 * Splits binding paths into device, control and direction part, and later picks that part out of a
 * control's reading.
 */
#include "engine/input/InputControlPath.h"

#include <glm/common.hpp>

#include "engine/input/Keyboard.h"

namespace velmora {

std::optional<InputControlPath> InputControlPath::Parse(const std::string& text) {
  if (text.size() < 4 || text[0] != '<') return std::nullopt;
  size_t close = text.find('>');
  // Refuses an empty layout and requires a slash right after the bracket.
  if (close == std::string::npos || close == 1 || close + 1 >= text.size() || text[close + 1] != '/')
    return std::nullopt;
  InputControlPath p;
  p.layout = text.substr(1, close - 1);
  p.control = text.substr(close + 2);
  size_t slash = p.control.rfind('/');
  if (slash != std::string::npos) {
    std::string last = p.control.substr(slash + 1);
    if (last == "left" || last == "right" || last == "up" || last == "down" || last == "x" || last == "y") {
      p.part = last;
      p.control.resize(slash);
    }
  }
  // Catches a path such as "<Gamepad>//left", whose control is empty once the part is cut.
  if (p.control.empty()) return std::nullopt;
  using D = Device;
  // Pads share one standard layout, so the DualShock bindings serve every pad.
  if (p.layout == "Gamepad" || p.layout == "DualShockGamepad") p.device = D::Gamepad;
  else if (p.layout == "Joystick") p.device = D::Joystick;
  else if (p.layout == "Keyboard") p.device = D::Keyboard;
  else if (p.layout == "Mouse") p.device = D::Mouse;
  else if (p.layout == "Touchscreen") p.device = D::Touchscreen;
  // An unknown key name leaves -1 here, and the parse still succeeds.
  if (p.device == D::Keyboard) p.scancode = Keyboard::ScancodeOf(p.control);
  return p;
}

// For a reading of (-0.7, 0.2), "left" gives 0.7, "right" gives 0 and "x" gives -0.7, each in the
// first component.
glm::vec4 InputControlPath::Select(const glm::vec4& v) const {
  if (part.empty()) return v;
  float f = 0;
  if (part == "left") f = glm::max(0.0f, -v.x);
  else if (part == "right") f = glm::max(0.0f, v.x);
  else if (part == "up") f = glm::max(0.0f, v.y);
  else if (part == "down") f = glm::max(0.0f, -v.y);
  else if (part == "x") f = v.x;
  else f = v.y;
  return glm::vec4(f, 0, 0, 0);
}

}  // namespace velmora
