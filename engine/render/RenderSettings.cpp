#include "engine/render/RenderSettings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace velmora {

VELMORA_COMPONENT(RenderSettings);

const RenderSettings* RenderSettings::Current() {
  for (RenderSettings* s : Engine::current()->FindAll<RenderSettings>())
    if (s->enabled()) return s;
  return nullptr;
}

}  // namespace velmora
