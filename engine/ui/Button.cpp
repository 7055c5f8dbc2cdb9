/*
 * Invokes the click event only while interactable; submit takes the same path.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Button);

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace velmora
