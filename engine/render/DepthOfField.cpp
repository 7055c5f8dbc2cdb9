#include "engine/render/DepthOfField.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(DepthOfField);

}  // namespace velmora
