#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace velmora::mapgen {

// Square grid of heights over the map, sample (0, 0) at the map's corner (-half, -half), rows
// along z.
class Heightfield {
 public:
  Heightfield(float size, float spacing);

  int resolution() const { return resolution_; }
  float spacing() const { return spacing_; }
  float half() const { return half_; }
  float& at(int x, int z) { return h_[static_cast<size_t>(z) * resolution_ + x]; }
  float at(int x, int z) const { return h_[static_cast<size_t>(z) * resolution_ + x]; }
  glm::vec2 Position(int x, int z) const { return {x * spacing_ - half_, z * spacing_ - half_}; }
  // Height between samples, on the triangles the physics builds; clamped at the edges.
  float Sample(glm::vec2 p) const;
  glm::vec3 Normal(int x, int z) const;
  const std::vector<float>& samples() const { return h_; }

 private:
  int resolution_;
  float spacing_, half_;
  std::vector<float> h_;
};

}  // namespace velmora::mapgen
