/*
 * Registers the markers for a purchase card's brand and price labels.
 */
#include "game/shell/ui/Markers.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(BrandTextInfo_Ref);
VELMORA_COMPONENT(PriceTextInfo_Ref);

}  // namespace velmora
