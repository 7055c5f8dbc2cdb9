#pragma once
#include <glm/glm.hpp>

#include <cstdint>

namespace velmora::mapgen {

// Seeded gradient noise in the plane, about -1..1, and the sums built from it.
class Noise {
 public:
  explicit Noise(uint32_t seed) : seed_(seed) {}

  float At(glm::vec2 p) const;
  // Octaves of halving size and weight, normalised back to about -1..1.
  float Fbm(glm::vec2 p, int octaves) const;
  // Sharp crests where the noise crosses zero, 0..1.
  float Ridged(glm::vec2 p, int octaves) const;

 private:
  glm::vec2 Gradient(int x, int y) const;
  uint32_t seed_;
};

}  // namespace velmora::mapgen
