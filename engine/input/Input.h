#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace velmora {

class GamepadConnector;
struct InputEvent;

// The input service: device state from the frame's window events and the connected pads, and
// the update of every enabled action at frame start. Headless runs open no device at all, so
// only events pushed by tests and scripted values reach the actions.
class Input : public EngineService {
 public:
  // Serves the running engine.
  Input();
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The service of the running engine, made on first use; none without an engine.
  static Input* current();

  Keyboard& keyboard() { return keyboard_; }
  Mouse& mouse() { return mouse_; }
  Touchscreen& touchscreen() { return touchscreen_; }
  const std::vector<Gamepad>& gamepads() const { return gamepads_; }
  const std::vector<Joystick>& joysticks() const { return joysticks_; }

  // Pads come and go through these (the SDL connector, or a test); the id is the caller's.
  Gamepad& ConnectGamepad(int id, const std::string& name);
  Joystick& ConnectJoystick(int id, const std::string& name);
  void Disconnect(int id);
  Gamepad* FindGamepad(int id);
  Joystick* FindJoystick(int id);

  // The reading of a control over every device of its layout: the most actuated one.
  glm::vec4 ReadControl(const InputControlPath& path) const;
  // Whether the layout and control exist; a known layout may have no device here (pens, XR).
  static bool KnowsControl(const InputControlPath& path);

  // One frame: the window events in order, each followed by an action update, then the pads.
  void Update();

 private:
  void Apply(const InputEvent& e);
  void UpdateActions();

  Engine* engine_;
  int hook_ = 0;
  Keyboard keyboard_;
  Mouse mouse_;
  Touchscreen touchscreen_;
  std::vector<Gamepad> gamepads_;
  std::vector<Joystick> joysticks_;
  std::unique_ptr<GamepadConnector> connector_;
};

}  // namespace velmora
