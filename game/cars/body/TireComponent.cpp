/*
 * Registers the component and on waking fills an unset Tire; a reference that is already set is
 * kept.
 */
#include "game/cars/body/TireComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(TireComponent);

void TireComponent::Awake() {
  if (Tire) return;
  Transform* t = transform();
  Tire = t->childCount() > 0 ? t->GetChild(0)->gameObject() : gameObject();
}

}  // namespace velmora
