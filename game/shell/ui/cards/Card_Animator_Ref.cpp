/*
 * Drives a panel's open and close motion and passes it to the animator as float parameters. A
 * custom panel waits for OpenOrClose, which starts the panel and its arrow together; any other
 * opens once, after the card above it has finished moving. Both ways end in the same request
 * flags, which Update serves until CardMotion reports arrival.
 */
#include "game/shell/ui/cards/Card_Animator_Ref.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/cards/Card_Animator_Arrow_Ref.h"
#include "game/shell/ui/cards/CardMotion.h"
#include "game/shell/ui/Up_Down_Animations.h"

namespace velmora {

VELMORA_COMPONENT(Card_Animator_Ref);

void Card_Animator_Ref::OpenOrClose(Card_Animator_Ref* card, Card_Animator_Arrow_Ref* arrow) {
  if (!card || !arrow || card->isBusy) return;
  // Only the panel's state is read; the arrow follows it. A panel with neither state set ignores
  // the button.
  if (card->isClosed) {
    card->isBusy = arrow->isBusy = true;
    card->ActivateThisAnimatorNow = arrow->ActivateThisAnimatorNow = true;
  } else if (card->isOpened) {
    card->isBusy = arrow->isBusy = true;
    card->DisableThisAnimatorNow = arrow->DisableThisAnimatorNow = true;
  }
}

void Card_Animator_Ref::Start() {
  // Without the flag, a factor stored in the scene is replaced by 10.
  if (!isCustomAnimator_MotionTimeFactor) BaseMotionTimeFactor = 10.0f;
  animator = gameObject()->GetComponent<Animator>();
  isClosed = isCustomAnimator;
}

void Card_Animator_Ref::Update() {
  // Restarted from the base each frame so the doubling below cannot build up. Base 10 gives a step
  // of 10 / 60, about 22 frames to open; doubled, 20 / 60 takes 10.
  MotionTimeFactor = BaseMotionTimeFactor;
  if (Settings_Master::instance && Settings_Master::instance->qualitySettings_Database.FpsLimit_Indx == 0)
    MotionTimeFactor *= 2.0f;
  if (!isCustomAnimator) {
    Transform* up = transform()->parent();
    Up_Down_Animations* card = up ? up->gameObject()->GetComponentInParent<Up_Down_Animations>() : nullptr;
    if (card) AnimatorClipLength = card->MotionTime;
    if (AnimatorClipLength >= 1.0f && AnimatorClipLengthIndx == 0) {
      // Latches the automatic opening so it is scheduled only once.
      AnimatorClipLengthIndx = 1;
      Invoke(0.1f, [this] { ActivateThisAnimatorNow = true; });
    }
  }
  // A fixed fraction per frame, whatever the frame rate.
  const float step = std::clamp(MotionTimeFactor / 60.0f, 0.0f, 1.0f);
  if (ActivateThisAnimatorNow) {
    if (animator) animator->SetFloat("Right_Left_SpeedMultiplier", 1.0f);
    if (CardMotion::Toward(MotionTime, 1.0f, step)) {
      isBusy = false;
      if (animator && isDisableAnimator_OnMotionComplete) animator->SetEnabled(false);
      ActivateThisAnimatorNow = false;
    }
    isOpened = true;
    isClosed = false;
    if (animator) animator->SetFloat("Right_Left_MotionTimes", MotionTime);
  }
  if (DisableThisAnimatorNow) {
    if (animator) animator->SetFloat("Right_Left_SpeedMultiplier", -1.0f);
    if (CardMotion::Toward(MotionTime, 0.0f, step)) {
      isBusy = false;
      DisableThisAnimatorNow = false;
    }
    isOpened = false;
    isClosed = true;
    if (animator) animator->SetFloat("Right_Left_MotionTimes", MotionTime);
  }
}

}  // namespace velmora
