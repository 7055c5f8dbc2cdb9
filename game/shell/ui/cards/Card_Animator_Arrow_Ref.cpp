/*
 * Turns a panel's arrow with the panel. Update serves the open and close requests through
 * CardMotion, and swaps the picture on the first moving frame, not on arrival.
 */
#include "game/shell/ui/cards/Card_Animator_Arrow_Ref.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/cards/CardMotion.h"

namespace velmora {

VELMORA_COMPONENT(Card_Animator_Arrow_Ref);

void Card_Animator_Arrow_Ref::Start() {
  MotionTimeFactor = 15.0f;
  // A custom arrow begins closed; other arrows begin with neither state set.
  isClosed = isCustomAnimator;
}

void Card_Animator_Arrow_Ref::Update() {
  const float fps = Settings_Master::instance ? Settings_Master::instance->fps : 60.0f;
  // At 60 fps the step is 15 / 60 = 0.25, about 14 frames to arrive; at 30 fps it is 0.5 and 6
  // frames. The clamp stops overshoot below 15 fps.
  const float step = std::clamp(MotionTimeFactor / fps, 0.0f, 1.0f);
  Image* image = gameObject()->GetComponent<Image>();
  if (ActivateThisAnimatorNow) {
    if (CardMotion::Toward(MotionTime, 1.0f, step)) {
      isBusy = false;
      ActivateThisAnimatorNow = false;
    }
    isOpened = true;
    isClosed = false;
    if (image) image->sprite = CloseIcon;
  }
  if (DisableThisAnimatorNow) {
    if (CardMotion::Toward(MotionTime, 0.0f, step)) {
      isBusy = false;
      DisableThisAnimatorNow = false;
    }
    isOpened = false;
    isClosed = true;
    if (image) image->sprite = OpenIcon;
  }
}

}  // namespace velmora
