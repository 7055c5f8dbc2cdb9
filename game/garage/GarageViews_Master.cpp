#include "game/garage/GarageViews_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/online/accounts/AccountEvents.h"

namespace velmora {

VELMORA_COMPONENT(GarageViews_Master);

// A handed-over account's garage sets its views up again.
[[maybe_unused]] static const bool setUpOnHandOver = AccountEvents::OnHandOver([] {
  if (auto* views = GarageViews_Master::instance.get()) views->Setup = true;
});

void GarageViews_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
