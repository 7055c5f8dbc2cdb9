#pragma once
#include <vector>

#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class MeshRenderer;

// One level of a level-of-detail group: the renderers it shows while the group covers at least
// this fraction of the screen's height. Entries may be empty.
struct LOD {
  float screenRelativeTransitionHeight = 0.0f;
  std::vector<Ref<MeshRenderer>> renderers;
  VELMORA_FIELDS(LOD, screenRelativeTransitionHeight, renderers)
};

}  // namespace velmora
