/*
 * Registers ObjectivesTrigger with the component registry and does nothing else.
 */
#include "game/world/markers/ObjectivesTrigger.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(ObjectivesTrigger);

}  // namespace velmora
