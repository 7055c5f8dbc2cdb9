/*
 * Registers the marker component, which runs no code itself.
 */
#include "game/cars/markers/Car_Driver.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Car_Driver);

}  // namespace velmora
