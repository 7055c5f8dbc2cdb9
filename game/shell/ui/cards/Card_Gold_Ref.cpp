/*
 * Registers the gold amount component, which carries a label reference.
 */
#include "game/shell/ui/cards/Card_Gold_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Gold_Ref);
}
