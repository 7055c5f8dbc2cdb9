/*
 * Registers CustomizationSystemClass as a component with the engine's registry.
 */
#include "game/shell/CustomizationSystemClass.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(CustomizationSystemClass);
}
