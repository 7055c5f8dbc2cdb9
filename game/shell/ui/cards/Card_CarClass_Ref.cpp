/*
 * Registers the car class badge marker with the component registry.
 */
#include "game/shell/ui/cards/Card_CarClass_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Card_CarClass_Ref);
}
