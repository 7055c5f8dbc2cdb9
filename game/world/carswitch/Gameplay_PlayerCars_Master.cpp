#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_PlayerCars_Master);

void Gameplay_PlayerCars_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
