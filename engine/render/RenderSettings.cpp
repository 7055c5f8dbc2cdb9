/*
 * Lists scene settings while they are enabled and takes the earliest listed as current, so
 * disabling that one hands over to the next.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RenderSettings);

void RenderSettings::OnEnable() { RenderRegistry::Current().Add(this); }
void RenderSettings::OnDisable() { RenderRegistry::Current().Remove(this); }

const RenderSettings* RenderSettings::Current() {
  const auto& live = RenderRegistry::Current().All<RenderSettings>();
  return live.empty() ? nullptr : live.front();
}

}  // namespace velmora
