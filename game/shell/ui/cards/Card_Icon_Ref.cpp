/*
 * Registers the card icon marker with the component registry.
 */
#include "game/shell/ui/cards/Card_Icon_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Icon_Ref);
}
