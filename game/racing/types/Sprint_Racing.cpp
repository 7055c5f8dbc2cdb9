#include "game/racing/types/Sprint_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Sprint_Racing);

}  // namespace velmora
