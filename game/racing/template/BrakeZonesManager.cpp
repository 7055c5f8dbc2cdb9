#include "game/racing/template/BrakeZonesManager.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(BrakeZonesManager);

}  // namespace velmora
