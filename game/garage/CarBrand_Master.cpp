#include "game/garage/CarBrand_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarBrand_Master);

void CarBrand_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
