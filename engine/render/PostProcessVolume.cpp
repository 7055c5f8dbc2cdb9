/*
 * Enabled volumes enter RenderRegistry and leave it when disabled, so Active finds the one in
 * effect by taking the front of that list, or null when it is empty.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PostProcessVolume);

void PostProcessVolume::OnEnable() { RenderRegistry::Current().Add(this); }
void PostProcessVolume::OnDisable() { RenderRegistry::Current().Remove(this); }

PostProcessVolume* PostProcessVolume::Active() {
  const auto& live = RenderRegistry::Current().All<PostProcessVolume>();
  return live.empty() ? nullptr : live.front();
}

}  // namespace velmora
