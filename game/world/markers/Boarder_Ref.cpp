/*
 * Registers the map-border zone marker, which inherits its hiding from HiddenMarker.
 */
#include "game/world/markers/Boarder_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Boarder_Ref);

}  // namespace velmora
