#include "game/shell/ui/Notifications_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Notifications_Master);

void Notifications_Master::Awake() {
  if (!instance) instance = this;
}

void Notifications_Master::Notification_ShortcutMenu() {
  Card_Animator_Ref* card = Notifications_Container_Animator.get();
  Card_Animator_Arrow_Ref* arrow = Notifications_Arrow_Animator.get();
  if (!card || !arrow || card->isBusy) return;
  if (card->isClosed) {
    card->isBusy = arrow->isBusy = true;
    card->ActivateThisAnimatorNow = arrow->ActivateThisAnimatorNow = true;
  } else if (card->isOpened) {
    card->isBusy = arrow->isBusy = true;
    card->DisableThisAnimatorNow = arrow->DisableThisAnimatorNow = true;
  }
}

}  // namespace velmora
