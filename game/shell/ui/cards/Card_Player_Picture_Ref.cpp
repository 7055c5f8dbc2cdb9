/*
 * Registers the player picture marker with the component registry.
 */
#include "game/shell/ui/cards/Card_Player_Picture_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Player_Picture_Ref);
}
