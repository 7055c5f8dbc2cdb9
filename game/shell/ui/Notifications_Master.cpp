/*
 * Shares the first notifications component to awake; later ones leave it in place. The shortcut
 * menu moves its container and arrow together.
 */
#include "game/shell/ui/Notifications_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Notifications_Master);

void Notifications_Master::Awake() {
  if (!instance) instance = this;
}

void Notifications_Master::Notification_ShortcutMenu() {
  Card_Animator_Ref::OpenOrClose(Notifications_Container_Animator.get(), Notifications_Arrow_Animator.get());
}

}  // namespace velmora
