#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace velmora {

// A binding path such as "<Gamepad>/leftStick/left": a device layout, a control of it and an
// optional direction part of a two-axis control.
struct InputControlPath {
  std::string layout;
  std::string control;
  std::string part;  // "left", "right", "up", "down", "x", "y" or empty
  // The layout and a keyboard control as the parse found them, so that a frame reads a binding
  // without comparing names.
  enum class Device { Other, Gamepad, Joystick, Keyboard, Mouse, Touchscreen } device = Device::Other;
  int scancode = -1;

  // Nothing when the text is not of the form "<Layout>/control[/part]".
  static std::optional<InputControlPath> Parse(const std::string& text);
  // The part's value of a control's reading: directions as amounts 0..1, x and y signed.
  glm::vec4 Select(const glm::vec4& reading) const;
};

}  // namespace velmora
