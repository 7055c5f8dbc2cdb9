#pragma once
#include <string>

#include "engine/physics/Collider.h"

namespace velmora {

// A heightfield whose corner sits at the object's origin: resolution x resolution samples,
// rows along z, spread over size.x by size.z; a sample of 1 stands size.y high. The samples are
// given inline, or as a heightmap: the address of a generated field ("Maps/M.pack#terrain"),
// read when the physics first needs it.
class TerrainCollider : public Collider {
 public:
  glm::vec3 size{100.0f, 1.0f, 100.0f};
  int resolution = 0;
  std::vector<float> heights;
  std::string heightmap;
  VELMORA_FIELDS(TerrainCollider, isTrigger, material, size, resolution, heights, heightmap)

  Shape shape() const override;

 private:
  mutable std::shared_ptr<const std::vector<float>> shared_;
  mutable std::string loaded_;
};

}  // namespace velmora
