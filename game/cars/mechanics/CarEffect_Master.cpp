#include "game/cars/mechanics/CarEffect_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarEffect_Master);

void CarEffect_Master::Awake() {
  if (!instance) instance = this;
}

void CarEffect_Master::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace velmora
