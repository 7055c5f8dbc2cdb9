/*
 * Turns off the renderer on its own object at start; without a MeshRenderer there is nothing to
 * do.
 */
#include "game/cars/effects/ExhaustsFlamePosition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(ExhaustsFlamePosition);

void ExhaustsFlamePosition::Start() {
  if (auto* r = gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(false);
}

}  // namespace velmora
