/*
 * Registers the brand label's marker as a component; it holds no data.
 */
#include "game/shell/ui/BrandTextInfo_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(BrandTextInfo_Ref);
}
