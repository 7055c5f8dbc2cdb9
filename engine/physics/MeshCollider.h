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
  bool convex() const { return convex_; }
  void SetConvex(bool on) { Set(convex_, on); }
  const std::shared_ptr<const Mesh>& sharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { Set(sharedMesh_, mesh); }
  VELMORA_KEPT_FIELDS(MeshCollider, isTrigger, material, convex)

  Shape shape() const override;
  bool ShapeIs(const Shape& s) const override;

 private:
  bool convex_ = false;
  std::shared_ptr<const Mesh> sharedMesh_;
  mutable Ref<MeshFilter> filter_;  // the object's filter, found once
};

}  // namespace velmora
