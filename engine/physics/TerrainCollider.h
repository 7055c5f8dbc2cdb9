#pragma once
#include "engine/physics/Collider.h"

namespace velmora {

// A heightfield whose corner sits at the object's origin: resolution x resolution samples,
// rows along z, spread over size.x by size.z; a sample of 1 stands size.y high.
class TerrainCollider : public Collider {
 public:
  glm::vec3 size{100.0f, 1.0f, 100.0f};
  int resolution = 0;
  std::vector<float> heights;
  VELMORA_FIELDS(TerrainCollider, isTrigger, material, size, resolution, heights)

  Shape shape() const override;

 private:
  mutable std::shared_ptr<const std::vector<float>> shared_;
};

}  // namespace velmora
