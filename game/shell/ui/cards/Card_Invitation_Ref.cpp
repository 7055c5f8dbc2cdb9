/*
 * Registers the invitation card marker with the component registry.
 */
#include "game/shell/ui/cards/Card_Invitation_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Invitation_Ref);
}
