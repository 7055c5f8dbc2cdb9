/*
 * Registers the currency icon marker with the component registry.
 */
#include "game/shell/ui/cards/Card_Currency_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Currency_Ref);
}
