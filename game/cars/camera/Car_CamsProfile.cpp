/*
 * Registers the camera profile component with the engine's component registry.
 */
#include "game/cars/camera/Car_CamsProfile.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Car_CamsProfile);

}  // namespace velmora
