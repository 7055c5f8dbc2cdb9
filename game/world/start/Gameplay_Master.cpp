#include "game/world/start/Gameplay_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_Master);

void Gameplay_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
