/*
 * Finds a rim's mesh object and remembers it; Start looks early, and Mesh looks again whenever
 * nothing is held yet.
 */
#include "game/cars/wheels/RimComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "game/cars/wheels/WheelParts.h"

namespace velmora {

VELMORA_COMPONENT(RimComponent);

GameObject* RimComponent::Mesh() {
  if (!Rim)
    if (auto* mesh = gameObject()->GetComponentInChildren<Car_Rim>(true)) Rim = mesh->gameObject();
  return Rim.get();
}

void RimComponent::Start() { Mesh(); }

}  // namespace velmora
