/*
 * Registers the grass marker, an empty component, with the component registry.
 */
#include "game/world/markers/Grass_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Grass_Ref);

}  // namespace velmora
