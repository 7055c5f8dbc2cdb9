/*
 * Registers the camera anchor component with the engine's component registry.
 */
#include "game/cars/camera/PlayerCam_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PlayerCam_Ref);

}  // namespace velmora
