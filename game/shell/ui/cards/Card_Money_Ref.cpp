/*
 * Registers the money amount component, which carries a label reference.
 */
#include "game/shell/ui/cards/Card_Money_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Money_Ref);
}
