#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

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

void Toggle::SetRightToLeft(bool rightToLeft) {
  if (rightToLeft == rightToLeft_) return;
  rightToLeft_ = rightToLeft;
  // Each box inside is mirrored within its own parent; the toggle's own box is its row's to place.
  for (RectTransform* box : gameObject()->GetComponentsInChildren<RectTransform>(true))
    if (box->gameObject() != gameObject()) box->MirrorHorizontally();
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace velmora
