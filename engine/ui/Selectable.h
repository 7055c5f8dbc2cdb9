#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

enum class MoveDirection { Left, Right, Up, Down };

// A control the event system can select: pointer presses and navigation move the selection
// onto it, and a submit (Enter, pad A) uses it.
class Selectable : public Component {
 public:
  bool interactable = true;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  virtual void OnSubmit() {}
  // A step of keys or pad while selected; true when the control used it (a slider moving).
  virtual bool OnMove(MoveDirection) { return false; }
};

}  // namespace velmora
