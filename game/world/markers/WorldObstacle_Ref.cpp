/*
 * Registers WorldObstacle_Ref with the component registry and does nothing else.
 */
#include "game/world/markers/WorldObstacle_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(WorldObstacle_Ref);

}  // namespace velmora
