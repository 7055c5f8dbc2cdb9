/*
 * Makes MotionBlur known to the component registry and does nothing else.
 */
#include "engine/render/MotionBlur.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MotionBlur);

}  // namespace velmora
