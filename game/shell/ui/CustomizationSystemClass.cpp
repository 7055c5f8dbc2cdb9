/*
 * Registers the component that tags an object with its customisation system.
 */
#include "game/shell/ui/CustomizationSystemClass.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(CustomizationSystemClass);
}
