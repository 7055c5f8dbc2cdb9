/*
 * Registers the marker for ground on which driven distance counts.
 */
#include "game/world/markers/GroundRef.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(GroundRef);

}  // namespace velmora
