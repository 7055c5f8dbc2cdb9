#include "game/racing/types/Drift_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Drift_Racing);

}  // namespace velmora
