/*
 * Registers the component whose flags tell ray sensors what they hit.
 */
#include "game/world/markers/Obstacles.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Obstacles);

}  // namespace velmora
