/*
 * Registers the second action button's marker with the component registry.
 */
#include "game/shell/ui/cards/Card_FunctionB_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_FunctionB_Ref);
}
