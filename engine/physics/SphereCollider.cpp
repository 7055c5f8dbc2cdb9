/*
 * Describes a sphere to the physics as a Shape value built afresh on each call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SphereCollider);

Collider::Shape SphereCollider::shape() const {
  Shape s;
  s.kind = Shape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

}  // namespace velmora
