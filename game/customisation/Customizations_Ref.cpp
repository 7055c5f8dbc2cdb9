/*
 * Registers an empty component that other code can search for.
 */
#include "game/customisation/Customizations_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Customizations_Ref);

}  // namespace velmora
