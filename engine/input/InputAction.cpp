/*
 * Turns control readings into performed and canceled callbacks. Enabling an action puts it in a
 * shared registry, whose members are evaluated in each action pass. Evaluate takes a scripted
 * value if there is one, otherwise the strongest binding, and compares it with the stored value
 * and progress to decide which event to raise. The rules depend on the action's type. A change
 * counter tells a running pass that the registry may have changed under it.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/ScriptedInput.h"

namespace velmora {
namespace {

std::vector<InputAction*>& registry() {
  static std::vector<InputAction*> r;
  return r;
}

// Goes up on each enable, disable and destruction, so an unchanged count proves that a copied list
// still holds.
unsigned long registryChanges = 0;

// Negative readings count as 0, so a part can't push its side backwards.
float Amount(const Input& input, const InputControlPath& c, bool digital) {
  float a = input.ReadControl(c).x;
  if (digital) return a >= InputAction::kPressPoint ? 1.0f : 0.0f;
  return std::max(0.0f, a);
}

glm::vec4 CompositeValue(const Input& input, const InputBinding& b) {
  using Side = InputBinding::Part::Side;
  float up = 0, down = 0, left = 0, right = 0;
  for (const auto& p : b.parts) {
    // Several parts may feed one side, such as W and the up arrow; the strongest counts and they
    // don't add up.
    float a = Amount(input, p.control, !b.analog);
    if (p.side == Side::Up) up = std::max(up, a);
    else if (p.side == Side::Down) down = std::max(down, a);
    else if (p.side == Side::Left) left = std::max(left, a);
    else if (p.side == Side::Right) right = std::max(right, a);
  }
  glm::vec2 v(right - left, up - down);
  // Up and right together give (1, 1), which becomes about (0.71, 0.71). Weak input is also
  // stretched to length 1; zero is left out because it has no direction.
  if (b.normalized && glm::length(v) > 0.0f) v = glm::normalize(v);
  return glm::vec4(v, 0, 0);
}

}  // namespace

int InputAction::Event::Add(std::function<void(const CallbackContext&)> fn) {
  handlers_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

void InputAction::Event::Remove(int id) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == id; }),
                  handlers_.end());
}

void InputAction::Event::Invoke(const CallbackContext& ctx) const {
  // Copied: a handler may add or remove handlers.
  auto copy = handlers_;
  // Since the copy is walked, a handler removed during this round is still called once more.
  for (auto& h : copy) h.second(ctx);
}

// Takes over only the settings. Handlers, progress and the enabled state stay behind, so the copy
// is not in the registry until it is enabled itself.
InputAction::InputAction(const InputAction& o)
    : name(o.name), type(o.type), expectedControlType(o.expectedControlType),
      initialStateCheck(o.initialStateCheck), bindings(o.bindings) {}

// Leaves the registry without raising canceled, unlike Disable.
InputAction::~InputAction() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  ++registryChanges;
}

const std::vector<InputAction*>& InputAction::Enabled() { return registry(); }

unsigned long InputAction::EnabledChanges() { return registryChanges; }

std::string InputAction::path() const { return map_ ? map_->name + "/" + name : name; }

void InputAction::Enable() {
  if (enabled_) return;
  enabled_ = true;
  inProgress_ = false;
  // Without the initial check a control already held at enable time waits for its next change.
  Input* input = Input::current();
  // For a Button already held at 1, storing 1 here means Evaluate sees no rise and waits for a
  // release; storing 0 makes it perform at the next pass.
  value_ = initialStateCheck || !input ? glm::vec4(0.0f) : DeviceValue(*input);
  registry().push_back(this);
  ++registryChanges;
}

void InputAction::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  ++registryChanges;
  // The action is already off and out of the registry here, so a handler that calls Disable again
  // returns at once.
  if (inProgress_) Set(glm::vec4(0.0f), false, canceled);
  value_ = glm::vec4(0.0f);
}

glm::vec4 InputAction::DeviceValue(const Input& input) const {
  glm::vec4 best(0.0f);
  for (const auto& b : bindings) {
    glm::vec4 v = b.isComposite() ? CompositeValue(input, b) : input.ReadControl(b.control);
    // Strictly greater, so the earlier binding wins a tie.
    if (glm::length(v) > glm::length(best)) best = v;
  }
  return best;
}

// A script sets one number: on x for a plain control or a left/right composite, on y for an
// up/down one, so "Vehicle/Throttle 1" holds the up part and "Vehicle/Steering -1" steers left.
glm::vec4 InputAction::ScriptedValue(float s) const {
  // The first composite with parts decides, by the name of its first part alone.
  for (const auto& b : bindings)
    if (b.isComposite() && !b.parts.empty()) {
      const std::string& p = b.parts.front().part;
      return p == "up" || p == "down" ? glm::vec4(0, s, 0, 0) : glm::vec4(s, 0, 0, 0);
    }
  return glm::vec4(s, 0, 0, 0);
}

void InputAction::Set(const glm::vec4& v, bool inProgress, const Event& phase) {
  // State is stored before the handlers run, so they read the new value from the action.
  value_ = v;
  inProgress_ = inProgress;
  phase.Invoke(CallbackContext{this, v});
}

void InputAction::Evaluate(const Input& input) {
  if (!enabled_) return;
  // Most frames script nothing: the action's path is not even built then.
  auto scripted = ScriptedInput::Empty() ? std::nullopt : ScriptedInput::Get(path());
  // A script replaces the devices completely: even a scripted 0 hides a held key.
  glm::vec4 v = scripted ? ScriptedValue(*scripted) : DeviceValue(input);
  float m = glm::length(v);
  if (type == "Button") {
    // Performs only on the rise through the press point. Release has its own threshold, and in
    // between only the stored value follows.
    if (!inProgress_ && m >= kPressPoint && glm::length(value_) < kPressPoint) Set(v, true, performed);
    else if (inProgress_ && m < kReleasePoint) Set(v, false, canceled);
    else value_ = v;
  } else if (type == "Value") {
    // Performs on each change while away from zero and cancels at exactly zero: 0.4, 0.4, 0 gives
    // performed, nothing, canceled.
    if (m > 0.0f && (!inProgress_ || v != value_)) Set(v, true, performed);
    else if (m == 0.0f && inProgress_) Set(v, false, canceled);
    else value_ = v;
  } else if (v != value_) {
    // Other types perform on each change, the return to zero included, so Evaluate never cancels
    // them.
    Set(v, m > 0.0f, performed);
  }
}

}  // namespace velmora
