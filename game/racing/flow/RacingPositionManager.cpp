#include "game/racing/flow/RacingPositionManager.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RacingPositionManager);

void RacingPositionManager::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
