/*
 * Registers the LensFlare component, which adds just a brightness to Component.
 */
#include "engine/render/LensFlare.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(LensFlare);
}
