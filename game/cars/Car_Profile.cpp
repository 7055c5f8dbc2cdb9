/*
 * Registers Car_Profile with the component registry and holds no other code.
 */
#include "game/cars/Car_Profile.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Car_Profile);

}  // namespace velmora
