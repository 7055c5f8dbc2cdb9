/*
 * Registers the card background marker so it can be used as a component.
 */
#include "game/shell/ui/cards/Card_Background_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_Background_Ref);
}
