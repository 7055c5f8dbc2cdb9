/*
 * Registers the asphalt surface marker with the engine's component registry.
 */
#include "game/world/markers/AsphaltRef.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(AsphaltRef);

}  // namespace velmora
