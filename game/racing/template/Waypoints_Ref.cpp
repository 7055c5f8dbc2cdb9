#include "game/racing/template/Waypoints_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Waypoints_Ref);

}  // namespace velmora
