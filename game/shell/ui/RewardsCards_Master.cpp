/*
 * Keeps the first holder to wake as the shared instance; later ones leave it.
 */
#include "game/shell/ui/RewardsCards_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RewardsCards_Master);

void RewardsCards_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
