/*
 * Registers the drift point counter, which has no per-frame logic.
 */
#include "game/cars/mechanics/Car_DriftingProfile.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Car_DriftingProfile);

}  // namespace velmora
