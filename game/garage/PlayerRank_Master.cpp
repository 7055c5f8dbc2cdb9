#include "game/garage/PlayerRank_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PlayerRank_Master);

void PlayerRank_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
