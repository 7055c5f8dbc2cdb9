/*
 * Registers the list card component, whose place defaults to 0.
 */
#include "game/shell/ui/ListCard.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(ListCard);
}
