/*
 * Registers the marker component, which holds no data or behaviour.
 */
#include "game/cars/markers/CarObject_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarObject_Ref);

}  // namespace velmora
