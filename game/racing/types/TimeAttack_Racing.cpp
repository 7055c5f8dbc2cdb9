#include "game/racing/types/TimeAttack_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TimeAttack_Racing);

}  // namespace velmora
