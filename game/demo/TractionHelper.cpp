/*
 * Registers the marker class with the component registry.
 */
#include "game/demo/TractionHelper.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TractionHelper);

}  // namespace velmora
