/*
 * Registers an empty marker component, so the label is found by type.
 */
#include "game/shell/ui/PriceTextInfo_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(PriceTextInfo_Ref);
}
