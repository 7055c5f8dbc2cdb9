/*
 * Registers three empty marker components, which are told apart by type alone.
 */
#include "game/racing/icons/Markers.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Billboard_Icon);
VELMORA_COMPONENT(Billboard_Complete_Icon);
VELMORA_COMPONENT(Billboard_MinimapIcon);

}  // namespace velmora
