/*
 * Registers MapRoadJunction as a component; it has no per-frame work.
 */
#include "game/world/roads/MapRoadJunction.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MapRoadJunction);

}  // namespace velmora
