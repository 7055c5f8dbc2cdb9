#include "engine/physics/TerrainCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/io/MeshPack.h"

namespace velmora {

VELMORA_COMPONENT(TerrainCollider);

Collider::Shape TerrainCollider::shape() const {
  // The world keeps the samples it built from; a new copy only when they change. A heightmap is
  // shared as read, never compared sample by sample.
  if (!heightmap_.empty()) {
    if (loaded_ != heightmap_) {
      loaded_ = heightmap_;
      shared_ = MeshPack::FindField(heightmap_);
    }
  } else if (!shared_ || *shared_ != heights_) {
    shared_ = std::make_shared<const std::vector<float>>(heights_);
  }
  Shape s;
  s.kind = Shape::Kind::Heightfield;
  s.size = size_;
  s.heights = shared_;
  s.resolution = resolution_;
  return s;
}

}  // namespace velmora
