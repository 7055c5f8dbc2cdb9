/*
 * Registers the four empty marker components, which carry no behaviour of their own.
 */
#include "game/cars/wheels/WheelParts.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(WheelComponent);
VELMORA_COMPONENT(Car_Rim);
VELMORA_COMPONENT(Car_BrakeCaliper);
VELMORA_COMPONENT(Car_RearBrakeDisk);

}  // namespace velmora
