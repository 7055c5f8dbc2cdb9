/*
 * Switches a group of actions together and finds one by exact name.
 */
#include "engine/input/InputActionMap.h"

namespace velmora {

void InputActionMap::Enable() {
  for (auto& a : actions) {
    // Set before enabling, so the action points here even if the map was copied or moved.
    a.map_ = this;
    a.Enable();
  }
}

void InputActionMap::Disable() {
  for (auto& a : actions) a.Disable();
}

bool InputActionMap::enabled() const {
  for (const auto& a : actions)
    if (a.enabled()) return true;
  return false;
}

InputAction* InputActionMap::FindAction(const std::string& actionName) {
  for (auto& a : actions)
    if (a.name == actionName) return &a;
  return nullptr;
}

}  // namespace velmora
