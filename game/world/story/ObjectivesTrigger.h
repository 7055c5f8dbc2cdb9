#pragma once
#include <string>

#include "engine/reflect/Record.h"
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// A world trigger that shows or clears the objectives banner, or slows time, when the player's
// car enters it. The enable and slow-motion options work once; the message is a language key.
class ObjectivesTrigger : public HiddenMarker {
 public:
  bool EnableObjective = false;
  bool DisableObjective = false;
  bool EnableSlowMotion = false;
  std::string ObjectiveMessage;
  bool ActivateObjective = false;
  VELMORA_FIELDS(ObjectivesTrigger, EnableObjective, DisableObjective, EnableSlowMotion, ObjectiveMessage,
                 ActivateObjective)

  void Update() override;
};

}  // namespace velmora
