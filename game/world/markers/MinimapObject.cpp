#include "game/world/markers/MinimapObject.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MinimapObject);

}  // namespace velmora
