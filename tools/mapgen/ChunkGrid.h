#pragma once
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace velmora::mapgen {

// The map's square cut into chunks: each is drawn, switched by level of detail and collided as one
// piece; its meshes lie around its centre.
struct ChunkGrid {
  float size = 4096, chunk = 512;

  int count() const { return static_cast<int>(std::lround(size / chunk)); }
  int Index(glm::vec2 p) const {
    int x = std::clamp(static_cast<int>(std::floor((p.x + size * 0.5f) / chunk)), 0, count() - 1);
    int z = std::clamp(static_cast<int>(std::floor((p.y + size * 0.5f) / chunk)), 0, count() - 1);
    return z * count() + x;
  }
  glm::vec2 Centre(int index) const {
    int x = index % count(), z = index / count();
    return {(static_cast<float>(x) + 0.5f) * chunk - size * 0.5f, (static_cast<float>(z) + 0.5f) * chunk - size * 0.5f};
  }
  std::string Name(int index) const {
    return "Chunk_" + std::to_string(index % count()) + "_" + std::to_string(index / count());
  }
};

}  // namespace velmora::mapgen
