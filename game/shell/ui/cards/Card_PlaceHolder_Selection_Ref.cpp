/*
 * Registers the placeholder selection frame's marker with the component registry.
 */
#include "game/shell/ui/cards/Card_PlaceHolder_Selection_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_PlaceHolder_Selection_Ref);
}
