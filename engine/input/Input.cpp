/*
 * Gathers device state once per frame and drives the enabled actions from it. A frame-start hook
 * calls Update, which applies the window events one at a time with an action pass after each, then
 * polls the pads and runs a last pass. Actions come back through ReadControl, which merges all
 * devices of a kind into one reading. Without a connector, as in headless runs, pads exist only if
 * someone connects them by hand.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/GamepadConnector.h"
#include "engine/input/InputAction.h"
#include "engine/platform/InputEvents.h"

namespace velmora {
namespace {

constexpr int kHookPriority = 50;  // after scenario scripts, which set scripted values first

// Compares by length, so sign doesn't matter: 0.2 against -0.7 gives -0.7. A tie keeps the first.
glm::vec4 MostActuated(glm::vec4 a, glm::vec4 b) { return glm::length(b) > glm::length(a) ? b : a; }

}  // namespace

// Needs a running engine, as its pointer is used at once and kept for the destructor.
Input::Input() : engine_(Engine::current()) {
  if (!engine_->headless()) connector_ = std::make_unique<GamepadConnector>();
  hook_ = engine_->AddHook(Engine::Hook::FrameStart, [this] { Update(); }, kHookPriority);
}

// The hook captures this object, so it must not outlive it.
Input::~Input() { engine_->RemoveHook(hook_); }

Input* Input::current() {
  Engine* e = Engine::current();
  return e ? &e->GetService<Input>() : nullptr;
}

// Any device with the same id is replaced, not doubled. The returned reference holds only until
// the list of pads changes again.
Gamepad& Input::ConnectGamepad(int id, const std::string& name) {
  Disconnect(id);
  Gamepad& g = gamepads_.emplace_back();
  g.id = id;
  g.name = name;
  return g;
}

Joystick& Input::ConnectJoystick(int id, const std::string& name) {
  Disconnect(id);
  Joystick& j = joysticks_.emplace_back();
  j.id = id;
  j.name = name;
  return j;
}

// Gamepads and joysticks share one range of ids, so both lists are searched.
void Input::Disconnect(int id) {
  std::erase_if(gamepads_, [&](const Gamepad& g) { return g.id == id; });
  std::erase_if(joysticks_, [&](const Joystick& j) { return j.id == id; });
}

Gamepad* Input::FindGamepad(int id) {
  for (auto& g : gamepads_)
    if (g.id == id) return &g;
  return nullptr;
}

Joystick* Input::FindJoystick(int id) {
  for (auto& j : joysticks_)
    if (j.id == id) return &j;
  return nullptr;
}

// Checks names only, not whether a device is present. Pens and XR controllers are accepted here
// although ReadControl has no case that reads them by name.
bool Input::KnowsControl(const InputControlPath& p) {
  const std::string& c = p.control;
  if (p.layout == "Keyboard") return Keyboard::HasControl(c);
  if (p.layout == "Mouse") return Mouse::HasControl(c);
  if (p.layout == "Touchscreen") return Touchscreen::HasControl(c);
  if (p.layout == "Gamepad" || p.layout == "DualShockGamepad") return Gamepad::HasControl(c);
  if (p.layout == "Joystick") return Joystick::HasControl(c);
  if (p.layout == "Pen") return c == "position" || c == "tip";
  if (p.layout == "XRController") return c == "trigger" || c == "devicePosition" || c == "deviceRotation";
  return false;
}

glm::vec4 Input::ReadControl(const InputControlPath& p) const {
  glm::vec4 v(0.0f);
  using D = InputControlPath::Device;
  switch (p.device) {
    case D::Gamepad:
      // The part is selected on each pad before comparing, so a strong push on another axis can't
      // win.
      for (const auto& g : gamepads_) v = MostActuated(v, p.Select(g.Read(p.control)));
      break;
    case D::Joystick:
      for (const auto& j : joysticks_) v = MostActuated(v, p.Select(j.Read(p.control)));
      break;
    case D::Keyboard:
      v = p.Select(glm::vec4(keyboard_.IsPressed(p.scancode) ? 1.0f : 0.0f, 0, 0, 0));
      break;
    case D::Mouse:
      v = p.Select(mouse_.Read(p.control));
      break;
    case D::Touchscreen:
      v = p.Select(touchscreen_.Read(p.control));
      break;
    case D::Other:
      break;
  }
  return v;
}

void Input::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
      keyboard_.SetKey(e.scancode, e.type == T::KeyDown);
      break;
    case T::MouseMove:
      mouse_.position = e.position;
      // Movement and scroll add up over the events of a frame, while the position is simply the
      // latest.
      mouse_.delta += e.delta;
      break;
    case T::MouseDown:
    case T::MouseUp:
      mouse_.position = e.position;
      mouse_.SetButton(e.button, e.type == T::MouseDown);
      break;
    case T::MouseWheel:
      mouse_.scroll += e.delta;
      break;
    case T::TouchDown:
      touchscreen_.Down(e.fingerId, e.position);
      break;
    case T::TouchMove:
      touchscreen_.Move(e.fingerId, e.position);
      break;
    case T::TouchUp:
      touchscreen_.Up(e.fingerId);
      break;
    case T::FocusLost:
      // Keys released while the window is away never send their release.
      keyboard_.ReleaseAll();
      mouse_.ReleaseAll();
      touchscreen_.ReleaseAll();
      break;
    default:
      break;
  }
}

void Input::UpdateActions() {
  // A handler may enable, disable or destroy actions: each is checked again before its turn.
  std::vector<InputAction*> actions = InputAction::Enabled();
  const unsigned long before = InputAction::EnabledChanges();
  for (InputAction* a : actions) {
    const auto& now = InputAction::Enabled();
    // Until the first change the list needs no search. After it, each pointer is looked up in the
    // live list before being followed, as its action may be gone.
    if (InputAction::EnabledChanges() == before || std::find(now.begin(), now.end(), a) != now.end())
      a->Evaluate(*this);
  }
}

void Input::Update() {
  mouse_.BeginFrame();
  keyboard_.BeginFrame();
  for (const InputEvent& e : InputEvents::Current()) {
    // Held keys repeat their key-down event; only the first one is a change.
    if (e.type == InputEvent::Type::KeyDown && e.repeat) continue;
    Apply(e);
    // A pass after each event lets a key that goes down and up within one frame still perform and
    // cancel its action; one pass at the end would see it released.
    UpdateActions();
  }
  if (connector_) connector_->Poll(*this);
  // Must follow the poll, or presses would be judged on the previous frame's buttons.
  for (Gamepad& pad : gamepads_) pad.EndFrame();
  // Picks up the fresh pad state, and also serves scripted values in frames without any event.
  UpdateActions();
}

}  // namespace velmora
