#include "engine/physics/TerrainCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/io/MeshPack.h"

namespace velmora {

VELMORA_COMPONENT(TerrainCollider);

Collider::Shape TerrainCollider::shape() const {
  // The world keeps the samples it built from; a new copy only when they change. A heightmap is
  // shared as read, never compared sample by sample.
  if (!heightmap.empty()) {
    if (loaded_ != heightmap) {
      loaded_ = heightmap;
      shared_ = MeshPack::FindField(heightmap);
    }
  } else if (!shared_ || *shared_ != heights) {
    shared_ = std::make_shared<const std::vector<float>>(heights);
  }
  Shape s;
  s.kind = Shape::Kind::Heightfield;
  s.size = size;
  s.heights = shared_;
  s.resolution = resolution;
  return s;
}

}  // namespace velmora
