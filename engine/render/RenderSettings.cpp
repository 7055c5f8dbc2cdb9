#include "engine/render/RenderSettings.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(RenderSettings);
}
