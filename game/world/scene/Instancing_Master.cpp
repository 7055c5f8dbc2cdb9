#include "game/world/scene/Instancing_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/InstancedRenderer.h"

namespace velmora {

VELMORA_COMPONENT(Instancing_Master);

void Instancing_Master::Awake() {
  if (!instance) instance = this;
}

// The instanced renderers draw for every camera and read their adjustment each frame, so neither
// a camera nor a restart is needed.
void Instancing_Master::Update() {
  if (!setLoadAdjustments) return;
  for (InstancedRenderer* r : Engine::current()->FindAll<InstancedRenderer>(true))
    r->lodBiasAdjustment = setLoadAdjustmentsValue;
  setLoadAdjustments = false;
}

}  // namespace velmora
