#pragma once
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A named group of actions that is switched on and off together ("Vehicle", "Menu").
class InputActionMap {
 public:
  std::string name;
  std::vector<InputAction> actions;
  VELMORA_FIELDS(InputActionMap, name, actions)

  void Enable();
  void Disable();
  // On while any of its actions is on.
  bool enabled() const;
  InputAction* FindAction(const std::string& actionName);
};

}  // namespace velmora
