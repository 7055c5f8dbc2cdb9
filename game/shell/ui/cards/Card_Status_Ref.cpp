/*
 * Registers the status marker, which the garage list toggles on its cards.
 */
#include "game/shell/ui/cards/Card_Status_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Status_Ref);
}
