/*
 * Registers the wheel tag; its names and data are in the header.
 */
#include "game/cars/wheels/PartWheelTag.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PartWheelTag);

}  // namespace velmora
