/*
 * Registers MapRoadLane as a component; it adds no behaviour here.
 */
#include "game/world/roads/MapRoadLane.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MapRoadLane);

}  // namespace velmora
