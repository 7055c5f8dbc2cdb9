/*
 * Keeps the map's heights in one flat array and reads heights and slopes from it.
 */
#include "tools/mapgen/Heightfield.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

// There is one more sample than cells: size 8 at spacing 2 gives 5 a side.
Heightfield::Heightfield(float size, float spacing)
    : resolution_(static_cast<int>(std::lround(size / spacing)) + 1),
      spacing_(spacing),
      half_(size * 0.5f),
      h_(static_cast<size_t>(resolution_) * resolution_, 0.0f) {}

float Heightfield::Sample(glm::vec2 p) const {
  // Stops just short of the last sample, so that x + 1 and z + 1 stay inside the grid.
  float fx = std::clamp((p.x + half_) / spacing_, 0.0f, static_cast<float>(resolution_ - 1) - 1e-3f);
  float fz = std::clamp((p.y + half_) / spacing_, 0.0f, static_cast<float>(resolution_ - 1) - 1e-3f);
  int x = static_cast<int>(fx), z = static_cast<int>(fz);
  float u = fx - x, v = fz - z;
  // Each cell splits along its diagonal from (x + 1, z) to (x, z + 1), as the physics does.
  float h00 = at(x, z), h10 = at(x + 1, z), h01 = at(x, z + 1), h11 = at(x + 1, z + 1);
  // Each half is a plane from its own corner. On the diagonal they agree: u = v = 0.5 gives (h10 +
  // h01) / 2 from both.
  if (u + v <= 1.0f) return h00 + (h10 - h00) * u + (h01 - h00) * v;
  return h11 + (h01 - h11) * (1.0f - u) + (h10 - h11) * (1.0f - v);
}

glm::vec3 Heightfield::Normal(int x, int z) const {
  // At an edge the missing neighbour is replaced by the sample itself, and the divisor shrinks to
  // the span really covered.
  int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, resolution_ - 1);
  int z0 = std::max(z - 1, 0), z1 = std::min(z + 1, resolution_ - 1);
  float dx = (at(x1, z) - at(x0, z)) / (static_cast<float>(x1 - x0) * spacing_);
  float dz = (at(x, z1) - at(x, z0)) / (static_cast<float>(z1 - z0) * spacing_);
  return glm::normalize(glm::vec3(-dx, 1.0f, -dz));
}

}  // namespace velmora::mapgen
