/*
 * Registers a component without data or behaviour; its presence is the information.
 */
#include "game/customisation/Customizations_Clone_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Customizations_Clone_Ref);

}  // namespace velmora
