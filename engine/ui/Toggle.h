#pragma once
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace velmora {

// An on/off switch; its graphic (a check mark, or a switch's lit face) is shown while on.
// Right to left (for right-to-left languages) everything drawn inside it trades sides, so a
// switch's knob sits on the left when on and on the right when off.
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

  bool rightToLeft() const { return rightToLeft_; }
  // Mirrors what lies inside the toggle when the direction changes; the same direction again
  // changes nothing.
  void SetRightToLeft(bool rightToLeft);

 private:
  bool rightToLeft_ = false;
};

}  // namespace velmora
