#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Animator.h"

namespace velmora {

class Card_Animator_Arrow_Ref;

// A panel that opens and closes over its animator, on its own or after its parent card.
class Card_Animator_Ref : public Component {
 public:
  Ref<Animator> animator;
  float AnimatorClipLength = 0.0f;
  float MotionTime = 0.0f;
  float BaseMotionTimeFactor = 10.0f;
  float MotionTimeFactor = 10.0f;
  float newMotionTimeFactor = 0.0f;
  int AnimatorClipLengthIndx = 0;
  bool ActivateThisAnimatorNow = false;
  bool DisableThisAnimatorNow = false;
  bool isOpened = false;
  bool isClosed = false;
  bool isBusy = false;
  bool isCustomAnimator = false;
  bool isCustomAnimator_MotionTimeFactor = false;
  bool isDisableAnimator_OnMotionComplete = false;
  VELMORA_FIELDS(Card_Animator_Ref, animator, AnimatorClipLength, MotionTime, BaseMotionTimeFactor, MotionTimeFactor,
                 newMotionTimeFactor, AnimatorClipLengthIndx, ActivateThisAnimatorNow, DisableThisAnimatorNow,
                 isOpened, isClosed, isBusy, isCustomAnimator, isCustomAnimator_MotionTimeFactor,
                 isDisableAnimator_OnMotionComplete)

  // A screen's open-or-close button: opens a closed panel and its arrow, closes an open one,
  // and does nothing while either is moving.
  static void OpenOrClose(Card_Animator_Ref* card, Card_Animator_Arrow_Ref* arrow);

  void Start() override;
  void Update() override;
};

}  // namespace velmora
