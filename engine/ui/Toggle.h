#pragma once
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace velmora {

// An on/off switch; its graphic (a check mark) is shown while on.
class Toggle : public Selectable {
 public:
  bool isOn = false;
  Ref<GameObject> graphic;
  UiValueEvent<bool> onValueChanged;
  VELMORA_FIELDS(Toggle, interactable, isOn, graphic, onValueChanged)

  void SetIsOn(bool on);
  // Sets the state without telling the listeners (pages showing a stored value).
  void SetIsOnWithoutNotify(bool on);
  // A click or a submit flips it.
  void OnSubmit() override;
  void Start() override;
};

}  // namespace velmora
