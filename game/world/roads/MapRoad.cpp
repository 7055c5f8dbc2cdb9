/*
 * Registers MapRoad as a component; the type itself holds only data.
 */
#include "game/world/roads/MapRoad.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MapRoad);

}  // namespace velmora
