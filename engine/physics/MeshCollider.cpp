/*
 * Describes a mesh to the physics world as a hull or a triangle mesh, and tells whether an earlier
 * description still holds. Both methods choose the mesh in the same order, the collider's own and
 * then the filter's, and must stay in step.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace velmora {

VELMORA_COMPONENT(MeshCollider);

Collider::Shape MeshCollider::shape() const {
  Shape s;
  s.kind = convex_ ? Shape::Kind::ConvexMesh : Shape::Kind::TriangleMesh;
  s.mesh = sharedMesh_;
  if (!s.mesh) {
    if (!filter_) filter_ = gameObject()->GetComponent<MeshFilter>();
    if (MeshFilter* filter = filter_.get()) s.mesh = filter->mesh();
  }
  // The version goes beside the pointer because a mesh changed in place keeps its address.
  s.meshVersion = s.mesh ? s.mesh->version : 0;
  return s;
}

// Asked of every static mesh each step: compares without taking a share of the mesh.
bool MeshCollider::ShapeIs(const Shape& s) const {
  const Mesh* mesh = sharedMesh_.get();
  if (!mesh) {
    if (!filter_) filter_ = gameObject()->GetComponent<MeshFilter>();
    if (MeshFilter* filter = filter_.get()) mesh = filter->mesh().get();
  }
  // Fields that shape() leaves alone must equal a default Shape's, so the answer agrees with
  // shape() == s; a field added to Shape needs a comparison here too.
  static const Shape plain;
  return s.kind == (convex_ ? Shape::Kind::ConvexMesh : Shape::Kind::TriangleMesh) && s.mesh.get() == mesh &&
         s.meshVersion == (mesh ? mesh->version : 0) && s.center == plain.center && s.size == plain.size &&
         s.radius == plain.radius && s.height == plain.height && s.direction == plain.direction && !s.heights &&
         s.resolution == plain.resolution;
}

}  // namespace velmora
