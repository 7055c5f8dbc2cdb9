#include "engine/render/PostProcessVolume.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace velmora {

VELMORA_COMPONENT(PostProcessVolume);

PostProcessVolume* PostProcessVolume::Active() {
  for (PostProcessVolume* v : Engine::current()->FindAll<PostProcessVolume>())
    if (v->enabled()) return v;
  return nullptr;
}

}  // namespace velmora
