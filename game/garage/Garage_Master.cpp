#include "game/garage/Garage_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Garage_Master);

void Garage_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
