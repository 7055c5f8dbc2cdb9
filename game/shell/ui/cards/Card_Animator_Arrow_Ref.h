/*
 * Declares the arrow half of an opening panel. Card_Animator_Ref::OpenOrClose raises its request
 * flags, and Update clears them on arrival.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Animator.h"

namespace velmora {

// The arrow icon of an opening panel: it turns over with the panel and swaps its picture.
class Card_Animator_Arrow_Ref : public Component {
 public:
  Ref<Animator> animator;
  // Shown from the first closing frame, so it stands for a closed panel.
  std::string OpenIcon;
  // Shown from the first opening frame.
  std::string CloseIcon;
  float AnimatorClipLength = 0.0f;
  float MotionTime = 0.0f;
  float MotionTimeFactor = 15.0f;
  int AnimatorClipLengthIndx = 0;
  bool ActivateThisAnimatorNow = false;
  bool DisableThisAnimatorNow = false;
  bool isOpened = false;
  bool isClosed = false;
  // Set together with a request by OpenOrClose; cleared when the motion arrives.
  bool isBusy = false;
  bool isCustomAnimator = false;
  VELMORA_FIELDS(Card_Animator_Arrow_Ref, animator, OpenIcon, CloseIcon, AnimatorClipLength, MotionTime,
                 MotionTimeFactor, AnimatorClipLengthIndx, ActivateThisAnimatorNow, DisableThisAnimatorNow, isOpened,
                 isClosed, isBusy, isCustomAnimator)

  void Start() override;
  void Update() override;
};

}  // namespace velmora
