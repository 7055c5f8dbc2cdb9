#include "game/racing/results/GamePlay_RacingStatus_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(GamePlay_RacingStatus_Master);

void GamePlay_RacingStatus_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
