#include "game/racing/types/Checkpoints_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Checkpoints_Racing);

}  // namespace velmora
