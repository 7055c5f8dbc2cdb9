/*
 * Registers the TrafficTurnPath component so that scenes can use it.
 */
#include "game/world/traffic/TrafficTurnPath.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TrafficTurnPath);

}  // namespace velmora
