#include "game/racing/template/AiPositions_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(AiPositions_Ref);

}  // namespace velmora
