/*
 * Merges mouse and touch into one pointer. Presses and releases come from this frame's events,
 * while holding and position come from the current input state, where a touch takes precedence
 * over the mouse.
 */
#include "game/world/navigator/PrimaryPointer.h"

#include "engine/input/Input.h"
#include "engine/platform/InputEvents.h"
#include "engine/ui/EventSystem.h"

namespace velmora {

namespace {

// Compares with the front of the touch list, so a second finger landing while the first is down
// does not count as a press.
bool FirstFinger(int64_t id) {
  Input* input = Input::current();
  if (!input) return false;
  const auto& touches = input->touchscreen().touches();
  return !touches.empty() && touches.front().id == id;
}

}  // namespace

std::optional<glm::vec2> PrimaryPointer::PressedThisFrame() {
  for (const InputEvent& e : InputEvents::Current()) {
    if (e.type == InputEvent::Type::MouseDown && e.button == 1) return e.position;
    if (e.type == InputEvent::Type::TouchDown && FirstFinger(e.fingerId)) return e.position;
  }
  return std::nullopt;
}

bool PrimaryPointer::ReleasedThisFrame() {
  // A lifted finger or button is a release only when nothing else is still held, so raising one of
  // two fingers does not end a drag.
  for (const InputEvent& e : InputEvents::Current())
    if ((e.type == InputEvent::Type::MouseUp && e.button == 1) || e.type == InputEvent::Type::TouchUp) return !Held();
  return false;
}

bool PrimaryPointer::Held() {
  Input* input = Input::current();
  return input && (input->mouse().IsPressed(1) || !input->touchscreen().touches().empty());
}

glm::vec2 PrimaryPointer::Position() {
  Input* input = Input::current();
  if (!input) return glm::vec2(0.0f);
  const auto& touches = input->touchscreen().touches();
  return touches.empty() ? input->mouse().position : touches.front().position;
}

bool PrimaryPointer::OverUi(glm::vec2 screen) { return EventSystem::Raycast(screen) != nullptr; }

}  // namespace velmora
