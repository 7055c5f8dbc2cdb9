#include "game/customisation/RimsSystem.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RimsSystem);

void RimsSystem::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
