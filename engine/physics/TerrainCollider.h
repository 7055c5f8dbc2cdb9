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
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& s) { Set(size_, s); }
  int resolution() const { return resolution_; }
  void SetResolution(int r) { Set(resolution_, r); }
  const std::vector<float>& heights() const { return heights_; }
  void SetHeights(const std::vector<float>& h) { Set(heights_, h); }
  const std::string& heightmap() const { return heightmap_; }
  void SetHeightmap(const std::string& address) { Set(heightmap_, address); }
  VELMORA_KEPT_FIELDS(TerrainCollider, isTrigger, material, size, resolution, heights, heightmap)

  Shape shape() const override;

 private:
  glm::vec3 size_{100.0f, 1.0f, 100.0f};
  int resolution_ = 0;
  std::vector<float> heights_;
  std::string heightmap_;
  mutable std::shared_ptr<const std::vector<float>> shared_;
  mutable std::string loaded_;
};

}  // namespace velmora
