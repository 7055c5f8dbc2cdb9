#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(MeshFilter);
}
