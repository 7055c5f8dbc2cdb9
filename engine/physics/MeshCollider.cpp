#include "engine/physics/MeshCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace velmora {

VELMORA_COMPONENT(MeshCollider);

Collider::Shape MeshCollider::shape() const {
  Shape s;
  s.kind = convex ? Shape::Kind::ConvexMesh : Shape::Kind::TriangleMesh;
  s.mesh = sharedMesh;
  if (!s.mesh) {
    if (!filter_) filter_ = gameObject()->GetComponent<MeshFilter>();
    if (MeshFilter* filter = filter_.get()) s.mesh = filter->mesh;
  }
  s.meshVersion = s.mesh ? s.mesh->version : 0;
  return s;
}

}  // namespace velmora
