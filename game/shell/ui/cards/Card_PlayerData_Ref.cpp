/*
 * Registers the player card marker with the component registry.
 */
#include "game/shell/ui/cards/Card_PlayerData_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_PlayerData_Ref);
}
