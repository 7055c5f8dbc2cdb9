/*
 * Registers the component and on waking sets its tag to its object's name, replacing any tag it
 * held.
 */
#include "game/cars/body/LeftWheelComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(LeftWheelComponent);

void LeftWheelComponent::Awake() { partTag = gameObject()->name; }

}  // namespace velmora
