#include "game/customisation/SkinsSystem.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SkinsSystem);

void SkinsSystem::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
