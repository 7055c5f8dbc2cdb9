/*
 * Holds the references and the named action behind the button: Notification_ShortcutMenu is the
 * handler, and the two animator references give it the card and the arrow.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/shell/ui/cards/Card_Animator_Arrow_Ref.h"
#include "game/shell/ui/cards/Card_Animator_Ref.h"

namespace velmora {

// The button that opens and closes the notifications card.
class Notifications_Master : public Component {
 public:
  static inline Ref<Notifications_Master> instance;

  Ref<Card_Animator_Ref> Notifications_Container_Animator;
  Ref<Card_Animator_Arrow_Ref> Notifications_Arrow_Animator;
  // The animators are listed as fields and the handler as an action, so renaming either means
  // changing its macro line too.
  VELMORA_FIELDS(Notifications_Master, Notifications_Container_Animator, Notifications_Arrow_Animator)
  VELMORA_ACTIONS(Notifications_Master, Notification_ShortcutMenu)

  void Notification_ShortcutMenu();
  void Awake() override;
};

}  // namespace velmora
