#include "game/garage/CarDealer_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarDealer_Master);

void CarDealer_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
