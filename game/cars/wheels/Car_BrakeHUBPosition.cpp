/*
 * Turns off a brake marker's renderer at start; its object and transform stay for
 * BrakeHUBComponent to read.
 */
#include "game/cars/wheels/Car_BrakeHUBPosition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(Car_BrakeHUBPosition);

void Car_BrakeHUBPosition::Start() {
  if (auto* renderer = gameObject()->GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

}  // namespace velmora
