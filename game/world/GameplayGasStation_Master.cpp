/*
 * Publishes the first gas station component to wake as the shared instance; later ones leave it.
 */
#include "game/world/GameplayGasStation_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(GameplayGasStation_Master);

void GameplayGasStation_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
