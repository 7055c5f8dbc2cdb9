#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"
#include "engine/reflect/Record.h"

namespace velmora {

// An action set authored as data under assets/ ("Input/GeneralControls"): control schemes and
// maps of actions. Each Load makes a new set with its own state and handlers.
class InputActionAsset {
 public:
  std::string name;
  int version = 1;
  std::vector<InputControlScheme> controlSchemes;
  std::vector<InputActionMap> maps;
  VELMORA_FIELDS(InputActionAsset, name, version, controlSchemes, maps)

  // Null, with each fault logged, when the file is missing, does not parse, or names an
  // unknown action type or control.
  static std::unique_ptr<InputActionAsset> Load(const std::string& packagedPath);
  // The same from text; faults go to errors.
  static std::unique_ptr<InputActionAsset> Parse(const std::string& text, std::vector<std::string>& errors);

  InputActionAsset() = default;
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  void Enable();
  void Disable();
  InputActionMap* FindActionMap(const std::string& mapName);
  // By "<map>/<action>", or by the action's name alone in the first map that has it.
  InputAction* FindAction(const std::string& nameOrPath);
};

}  // namespace velmora
