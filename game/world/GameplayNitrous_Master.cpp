/*
 * Publishes the first nitrous component to wake as the shared instance; later ones leave it.
 */
#include "game/world/GameplayNitrous_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(GameplayNitrous_Master);

void GameplayNitrous_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
