#include "game/world/speedcams/SpeedTrapCamera_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SpeedTrapCamera_Ref);

}  // namespace velmora
