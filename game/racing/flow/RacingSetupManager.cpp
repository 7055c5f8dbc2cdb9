#include "game/racing/flow/RacingSetupManager.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RacingSetupManager);

}  // namespace velmora
