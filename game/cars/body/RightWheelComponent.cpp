/*
 * Registers the component and on waking tags it by the signs of its local position: x 0.78 with z
 * -1.3 gives "RearRight", and a zero on either axis gives the object's name.
 */
#include "game/cars/body/RightWheelComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(RightWheelComponent);

void RightWheelComponent::Awake() {
  const glm::vec3 p = transform()->localPosition();
  if (p.x > 0 && p.z > 0) partTag = "FrontRight";
  else if (p.x < 0 && p.z > 0) partTag = "FrontLeft";
  else if (p.x > 0 && p.z < 0) partTag = "RearRight";
  else if (p.x < 0 && p.z < 0) partTag = "RearLeft";
  else partTag = gameObject()->name;
}

}  // namespace velmora
