/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/cars/markers/CarDrivingSensor_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarDrivingSensor_Ref);

}  // namespace velmora
