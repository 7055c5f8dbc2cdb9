/*
 * Registers the tree marker, an empty component, with the component registry.
 */
#include "game/world/markers/Trees_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Trees_Ref);

}  // namespace velmora
