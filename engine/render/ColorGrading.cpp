/*
 * Registers the component; its settings need no code here.
 */
#include "engine/render/ColorGrading.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(ColorGrading);

}  // namespace velmora
