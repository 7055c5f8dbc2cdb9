#include "game/racing/types/SpeedTraps_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SpeedTraps_Racing);

}  // namespace velmora
