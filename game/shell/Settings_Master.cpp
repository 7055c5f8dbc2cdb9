/*
 * Registers the component and lets the first one awake become the shared instance.
 */
#include "game/shell/Settings_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Settings_Master);

void Settings_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
