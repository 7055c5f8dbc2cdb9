/*
 * Registers the coloured banner marker with the component registry.
 */
#include "game/shell/ui/cards/Card_ColoredBanner_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_ColoredBanner_Ref);
}
