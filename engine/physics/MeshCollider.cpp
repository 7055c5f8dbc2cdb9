#include "engine/physics/MeshCollider.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MeshCollider);

Collider::Shape MeshCollider::shape() const {
  Shape s;
  s.kind = convex ? Shape::Kind::ConvexMesh : Shape::Kind::TriangleMesh;
  s.mesh = sharedMesh;
  return s;
}

}  // namespace velmora
