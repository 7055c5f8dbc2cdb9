/*
 * Registers the main text marker, used for garage car names.
 */
#include "game/shell/ui/cards/Card_TextData_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_TextData_Ref);
}
