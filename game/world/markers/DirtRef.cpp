/*
 * Registers the dirt and sand surface marker with the component registry.
 */
#include "game/world/markers/DirtRef.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(DirtRef);

}  // namespace velmora
