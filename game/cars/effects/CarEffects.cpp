#include "game/cars/effects/CarEffects.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarEffects);

}  // namespace velmora
