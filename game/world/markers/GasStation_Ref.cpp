/*
 * Registers the gas station's stop-zone marker, which inherits its hiding from HiddenMarker.
 */
#include "game/world/markers/GasStation_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(GasStation_Ref);

}  // namespace velmora
