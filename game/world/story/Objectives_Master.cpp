/*
 * Drives the shared banner through static calls, so callers need no instance. The widgets and the
 * isObjectivesActive flag are updated independently: if either the shared UI or the scene's
 * instance is absent, the other is still set.
 */
#include "game/world/story/Objectives_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(Objectives_Master);

void Objectives_Master::Awake() {
  // The first instance to wake keeps the slot while it exists.
  if (!instance) instance = this;
}

void Objectives_Master::Show(const std::string& messageKey, const std::string& fill) {
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    OptionLists::ShowKey(ui->ObjectivesMessageText, messageKey, fill);
    SetActive(ui->ObjectivesMessagesContainer, true);
  }
  if (Objectives_Master* banner = instance.get()) banner->isObjectivesActive = true;
}

void Objectives_Master::Hide() {
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    OptionLists::ShowPlain(ui->ObjectivesMessageText, "");
    SetActive(ui->ObjectivesMessagesContainer, false);
  }
  if (Objectives_Master* banner = instance.get()) banner->isObjectivesActive = false;
}

}  // namespace velmora
