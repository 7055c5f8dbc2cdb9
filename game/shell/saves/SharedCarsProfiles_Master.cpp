/*
 * Registers the component and keeps the first one awakened as the shared instance.
 */
#include "game/shell/saves/SharedCarsProfiles_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SharedCarsProfiles_Master);

void SharedCarsProfiles_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
