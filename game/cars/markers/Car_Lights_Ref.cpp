/*
 * Registers the component, whose lamp and glow are plain data.
 */
#include "game/cars/markers/Car_Lights_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Car_Lights_Ref);

}  // namespace velmora
