/*
 * Registers the garage stop-zone marker, which inherits its hiding from HiddenMarker.
 */
#include "game/world/markers/Gameplay_MyGarage_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_MyGarage_Ref);

}  // namespace velmora
