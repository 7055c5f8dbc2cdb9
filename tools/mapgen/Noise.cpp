/*
 * Hashes lattice points into unit gradients, blends them into smooth noise and sums that noise
 * over octaves. Fbm and Ridged both call At, which calls Gradient for the four corners of a cell.
 * The result depends only on the seed and the point.
 */
#include "tools/mapgen/Noise.h"

#include <cmath>

namespace velmora::mapgen {

glm::vec2 Noise::Gradient(int x, int y) const {
  uint32_t h = seed_ * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h ^ (h >> 13)) * 0xC2B2AE35u;
  h ^= static_cast<uint32_t>(y) * 0x27D4EB2Fu;
  h = (h ^ (h >> 16)) * 0x165667B1u;
  h ^= h >> 15;
  float a = static_cast<float>(h & 0xFFFFu) / 65536.0f * 6.2831853f;
  return {std::cos(a), std::sin(a)};
}

float Noise::At(glm::vec2 p) const {
  // Floor, not a cast, so negative points work: -0.25 falls in cell -1 with d = 0.75.
  glm::vec2 f = glm::floor(p);
  int x = static_cast<int>(f.x), y = static_cast<int>(f.y);
  glm::vec2 d = p - f;
  glm::vec2 w = d * d * d * (d * (d * 6.0f - 15.0f) + 10.0f);
  float a = glm::dot(Gradient(x, y), d);
  float b = glm::dot(Gradient(x + 1, y), d - glm::vec2(1, 0));
  float c = glm::dot(Gradient(x, y + 1), d - glm::vec2(0, 1));
  float e = glm::dot(Gradient(x + 1, y + 1), d - glm::vec2(1, 1));
  // Unit gradients peak near 0.707 in the plane, so 1.4 stretches the range to about one.
  return 1.4f * glm::mix(glm::mix(a, b, w.x), glm::mix(c, e, w.x), w.y);
}

float Noise::Fbm(glm::vec2 p, int octaves) const {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += At(p) * weight;
    total += weight;
    weight *= 0.5f;
    // Each octave turned a little, so their grids do not line up.
    p = glm::vec2(p.x * 1.6f - p.y * 1.2f, p.x * 1.2f + p.y * 1.6f) + glm::vec2(17.3f, -9.1f);
  }
  // Three octaves weigh 1, 0.5 and 0.25, so total is 1.75. At least one octave is needed, or this
  // is 0 / 0.
  return sum / total;
}

float Noise::Ridged(glm::vec2 p, int octaves) const {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    float r = 1.0f - std::abs(At(p));
    sum += r * r * weight;
    total += weight;
    weight *= 0.5f;
    p = glm::vec2(p.x * 1.6f - p.y * 1.2f, p.x * 1.2f + p.y * 1.6f) + glm::vec2(-5.7f, 13.9f);
  }
  return sum / total;
}

}  // namespace velmora::mapgen
