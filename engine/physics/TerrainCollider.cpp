#include "engine/physics/TerrainCollider.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TerrainCollider);

Collider::Shape TerrainCollider::shape() const {
  // The world keeps the samples it built from; a new copy only when they change.
  if (!shared_ || *shared_ != heights) shared_ = std::make_shared<const std::vector<float>>(heights);
  Shape s;
  s.kind = Shape::Kind::Heightfield;
  s.size = size;
  s.heights = shared_;
  s.resolution = resolution;
  return s;
}

}  // namespace velmora
