/*
 * Registers the respawn pose marker, which inherits its hiding from HiddenMarker.
 */
#include "game/world/markers/RespawnPoints_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RespawnPoints_Ref);

}  // namespace velmora
