/*
 * Registers the discount price marker with the component registry.
 */
#include "game/shell/ui/cards/Card_DiscountPrice_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_DiscountPrice_Ref);
}
