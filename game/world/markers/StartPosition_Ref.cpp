/*
 * Registers the spawn spot marker, which inherits its hiding from HiddenMarker.
 */
#include "game/world/markers/StartPosition_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(StartPosition_Ref);

}  // namespace velmora
