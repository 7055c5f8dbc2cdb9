#include "game/racing/template/BrakeZone.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(BrakeZone);

}  // namespace velmora
