/*
 * Registers the card bar marker so it can be used as a component.
 */
#include "game/shell/ui/cards/Card_Bar_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Bar_Ref);
}
