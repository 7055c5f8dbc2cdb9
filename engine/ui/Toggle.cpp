#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(Toggle);

void Toggle::Start() {
  if (graphic) graphic->SetActive(isOn);
}

void Toggle::SetIsOn(bool on) {
  if (graphic) graphic->SetActive(on);
  if (isOn == on) return;
  isOn = on;
  onValueChanged.Invoke(isOn);
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace velmora
