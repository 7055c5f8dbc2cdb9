#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// A named set of devices ("Keyboard&Mouse": "<Keyboard>", "<Mouse>") and the binding group
// its bindings carry.
struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
  std::vector<std::string> devices;
  VELMORA_FIELDS(InputControlScheme, name, bindingGroup, devices)
};

}  // namespace velmora
