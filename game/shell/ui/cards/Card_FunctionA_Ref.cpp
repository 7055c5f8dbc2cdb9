/*
 * Registers the first action button's marker with the component registry.
 */
#include "game/shell/ui/cards/Card_FunctionA_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_FunctionA_Ref);
}
