/*
 * Describes the box to the physics world; fields a box doesn't use keep their defaults, so equal
 * boxes compare equal.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(BoxCollider);

Collider::Shape BoxCollider::shape() const {
  Shape s;
  s.kind = Shape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

}  // namespace velmora
