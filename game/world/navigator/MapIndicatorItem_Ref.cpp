/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/world/navigator/MapIndicatorItem_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MapIndicatorItem_Ref);

}  // namespace velmora
