/*
 * Registers the marker component, which adds no data or behaviour of its own.
 */
#include "game/shell/controls/MobileButton_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(MobileButton_Ref);
}
