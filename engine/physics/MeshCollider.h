#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace velmora {

class MeshFilter;

// A mesh as a convex hull of its vertices, or as a triangle mesh. A triangle mesh only
// serves static and kinematic use; on a moving body its convex hull is used instead.
// Without a mesh of its own it takes the object's MeshFilter mesh; a mesh is read again after
// its MarkChanged.
class MeshCollider : public Collider {
 public:
  bool convex = false;
  std::shared_ptr<const Mesh> sharedMesh;
  VELMORA_FIELDS(MeshCollider, isTrigger, material, convex)

  Shape shape() const override;
  bool ShapeIs(const Shape& s) const override;

 private:
  mutable Ref<MeshFilter> filter_;  // the object's filter, found once
};

}  // namespace velmora
