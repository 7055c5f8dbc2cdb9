#include "game/racing/types/Drag_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Drag_Racing);

}  // namespace velmora
