/*
 * Holds the request flags and the one motion position that the card's animators share.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Animator.h"
#include "game/shell/ui/cards/Markers.h"

namespace velmora {

// A card's open and close motion over the animators below it.
class Up_Down_Animations : public Component {
 public:
  std::vector<Ref<Animator>> animators;
  Ref<Card_FunctionA_Ref> _Card_FunctionA_Ref;
  Ref<Card_FunctionB_Ref> _Card_FunctionB_Ref;
  // 0 is closed and 1 is open; it is kept between requests, so closing halfway starts from there.
  float MotionTime = 0.0f;
  float MotionTimeFactor = 4.0f;
  // Raise one of these two at a time: with both set, Update steps up and then down again.
  bool activateAnimationsNow = false;
  bool disableAnimationsNow = false;
  bool turnoffAnimationsNow = false;
  VELMORA_FIELDS(Up_Down_Animations, MotionTime, MotionTimeFactor, activateAnimationsNow, disableAnimationsNow,
                 turnoffAnimationsNow)

  void Start() override;
  void Update() override;
};

}  // namespace velmora
