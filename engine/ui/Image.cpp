/*
 * Registers the image component, which only holds data for others to read.
 */
#include "engine/ui/Image.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Image);
}
