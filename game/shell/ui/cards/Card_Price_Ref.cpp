/*
 * Registers the card price marker with the component registry.
 */
#include "game/shell/ui/cards/Card_Price_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Price_Ref);
}
