#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(Toggle);

void Toggle::Start() {
  if (graphic) graphic->SetActive(isOn);
}

void Toggle::SetIsOn(bool on) {
  const bool changed = isOn != on;
  SetIsOnWithoutNotify(on);
  if (changed) onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  if (graphic) graphic->SetActive(on);
  isOn = on;
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace velmora
