#pragma once
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

namespace velmora {

// One connected pad with the standard layout. Buttons are named by place (south is A on an
// Xbox pad and cross on a DualShock); sticks read -1..1 with y up, triggers 0..1.
class Gamepad {
 public:
  enum Button {
    South, East, West, North, LeftShoulder, RightShoulder, Start, Select,
    LeftStickPress, RightStickPress, DpadUp, DpadDown, DpadLeft, DpadRight, ButtonCount
  };

  int id = 0;
  std::string name;
  glm::vec2 leftStick{0.0f}, rightStick{0.0f};
  float leftTrigger = 0, rightTrigger = 0;
  std::array<bool, ButtonCount> buttons{};

  glm::vec2 dpad() const;

  // The connected pads of the running engine, in the order they were connected.
  static const std::vector<Gamepad>& all();
  // The first connected pad, or none.
  static const Gamepad* current();

  // Held past the press point: a button, a trigger or a stick direction ("leftStick/left").
  bool IsPressed(const std::string& control) const;

  // Went down during this frame. A pad's first frame is its baseline: what it holds when it
  // is connected is no press.
  bool WasPressedThisFrame(Button b) const { return pressedThisFrame_[b]; }
  bool AnyPressedThisFrame() const;
  // Called by the input service once per frame, after the pads were read.
  void EndFrame();

  static bool HasControl(const std::string& control);
  glm::vec4 Read(const std::string& control) const;

 private:
  std::array<bool, ButtonCount> lastButtons_{}, pressedThisFrame_{};
  bool framed_ = false;
};

}  // namespace velmora
