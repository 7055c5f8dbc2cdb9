#include "game/world/speedcams/SpeedTrap_Icon_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SpeedTrap_Icon_Ref);

}  // namespace velmora
