/*
 * Registers the card header marker with the component registry.
 */
#include "game/shell/ui/cards/Card_Header_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Header_Ref);
}
