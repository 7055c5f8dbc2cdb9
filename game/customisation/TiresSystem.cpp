#include "game/customisation/TiresSystem.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TiresSystem);

void TiresSystem::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
