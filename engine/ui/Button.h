#pragma once
#include "engine/reflect/Record.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace velmora {

using ButtonClickedEvent = UiEvent;

class Button : public Selectable {
 public:
  ButtonClickedEvent onClick;

  // A press: ignored when the button cannot be used. True when it was handled.
  bool Click();
  void OnSubmit() override { Click(); }

  VELMORA_FIELDS(Button, interactable, onClick)
};

}  // namespace velmora
