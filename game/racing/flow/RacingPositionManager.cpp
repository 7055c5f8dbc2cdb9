#include "game/racing/flow/RacingPositionManager.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RacingPositionManager);

}  // namespace velmora
