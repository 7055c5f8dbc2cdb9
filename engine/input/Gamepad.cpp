/*
 * Turns the raw state of one pad into named readings, press tests and per-frame press edges. The
 * public fields are filled from outside. EndFrame then compares the buttons with the previous
 * frame's copy, so it must run once per frame and only after the fields are written. IsPressed
 * parses a control name, gets the value through Read and tests the part that the path selects.
 */
#include "engine/input/Gamepad.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputControlPath.h"

namespace velmora {
namespace {

// The d-pad directions have no entry, since they are read together as the vector "dpad".
const std::map<std::string, Gamepad::Button>& ButtonNames() {
  static const std::map<std::string, Gamepad::Button> names = {
      {"buttonSouth", Gamepad::South},         {"buttonEast", Gamepad::East},
      {"buttonWest", Gamepad::West},           {"buttonNorth", Gamepad::North},
      {"leftShoulder", Gamepad::LeftShoulder}, {"rightShoulder", Gamepad::RightShoulder},
      {"start", Gamepad::Start},               {"select", Gamepad::Select},
      {"leftStickPress", Gamepad::LeftStickPress}, {"rightStickPress", Gamepad::RightStickPress},
  };
  return names;
}

}  // namespace

// Opposite directions held together cancel: left and right give 1 - 1 = 0 on x.
glm::vec2 Gamepad::dpad() const {
  return glm::vec2((buttons[DpadRight] ? 1.0f : 0.0f) - (buttons[DpadLeft] ? 1.0f : 0.0f),
                   (buttons[DpadUp] ? 1.0f : 0.0f) - (buttons[DpadDown] ? 1.0f : 0.0f));
}

const std::vector<Gamepad>& Gamepad::all() {
  static const std::vector<Gamepad> none;
  Input* input = Input::current();
  return input ? input->gamepads() : none;
}

// Points into the service's vector, so don't keep it: connecting or disconnecting a pad can leave
// it dangling.
const Gamepad* Gamepad::current() { return all().empty() ? nullptr : &all().front(); }

bool Gamepad::AnyPressedThisFrame() const {
  for (bool p : pressedThisFrame_)
    if (p) return true;
  return false;
}

void Gamepad::EndFrame() {
  // A press is a button down now and up at the last EndFrame; while framed_ is false nothing
  // counts, whatever is held.
  for (size_t i = 0; i < buttons.size(); ++i) pressedThisFrame_[i] = framed_ && buttons[i] && !lastButtons_[i];
  lastButtons_ = buttons;
  framed_ = true;
}

bool Gamepad::IsPressed(const std::string& control) const {
  auto path = InputControlPath::Parse("<Gamepad>/" + control);
  // A name that doesn't parse counts as not pressed; a value exactly at the press point counts as
  // pressed.
  return path && path->Select(Read(path->control)).x >= InputAction::kPressPoint;
}

bool Gamepad::HasControl(const std::string& control) {
  return ButtonNames().count(control) || control == "leftStick" || control == "rightStick" || control == "dpad" ||
         control == "leftTrigger" || control == "rightTrigger";
}

// Sticks and the d-pad fill x and y, triggers and buttons only x. An unknown name reads as zero,
// just like a released button.
glm::vec4 Gamepad::Read(const std::string& control) const {
  if (control == "leftStick") return glm::vec4(leftStick, 0, 0);
  if (control == "rightStick") return glm::vec4(rightStick, 0, 0);
  if (control == "dpad") return glm::vec4(dpad(), 0, 0);
  if (control == "leftTrigger") return glm::vec4(leftTrigger, 0, 0, 0);
  if (control == "rightTrigger") return glm::vec4(rightTrigger, 0, 0, 0);
  auto it = ButtonNames().find(control);
  return glm::vec4(it != ButtonNames().end() && buttons[it->second] ? 1.0f : 0.0f, 0, 0, 0);
}

}  // namespace velmora
