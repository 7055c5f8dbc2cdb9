/*
 * Registers the marker for the player's own count on cards.
 */
#include "game/shell/ui/cards/Card_UserData_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_UserData_Ref);
}
