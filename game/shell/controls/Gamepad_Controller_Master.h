#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/ScrollRect.h"

namespace velmora {

// Scrolls one scroll view sideways with the first pad's left stick. Pads are looked for on the
// first frame only.
class Gamepad_Controller_Master : public Component {
 public:
  Ref<ScrollRect> scrollRect;
  float GamepadSpeedFactor = 1.0f;
  bool isGamepadAvailable = false;
  VELMORA_FIELDS(Gamepad_Controller_Master, scrollRect, GamepadSpeedFactor, isGamepadAvailable)

  void Start() override;
  void Update() override;
};

}  // namespace velmora
