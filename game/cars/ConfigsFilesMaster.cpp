/*
 * Registers the component and keeps the first one to wake as the shared instance.
 */
#include "game/cars/ConfigsFilesMaster.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(ConfigsFilesMaster);

void ConfigsFilesMaster::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
