#pragma once
#include <glm/glm.hpp>

#include <algorithm>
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

  // Every sample within reach of the segment from a to b: fn(x, z, position, u, distance), u being
  // where along the segment (0..1) the sample's nearest point lies.
  template <class F>
  void ForEachNear(glm::vec2 a, glm::vec2 b, float reach, F fn) const {
    glm::vec2 lo = glm::min(a, b) - reach, hi = glm::max(a, b) + reach;
    int x0 = std::max(0, static_cast<int>((lo.x + half_) / spacing_));
    int x1 = std::min(resolution_ - 1, static_cast<int>((hi.x + half_) / spacing_) + 1);
    int z0 = std::max(0, static_cast<int>((lo.y + half_) / spacing_));
    int z1 = std::min(resolution_ - 1, static_cast<int>((hi.y + half_) / spacing_) + 1);
    glm::vec2 ab = b - a;
    float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        glm::vec2 p = Position(x, z);
        float u = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
        fn(x, z, p, u, glm::length(p - (a + ab * u)));
      }
  }

 private:
  int resolution_;
  float spacing_, half_;
  std::vector<float> h_;
};

}  // namespace velmora::mapgen
