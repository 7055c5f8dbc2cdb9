#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace velmora {

// The triangles of a static mesh filed by where they lie seen from above, so that a short ray
// meets only the few that lie under it. A map chunk's mesh covers the whole chunk in bounds, and
// walking its tree from the root costs a wheel's ray more than the triangles it could meet.
class TriangleGrid {
 public:
  // Vertices as the shape holds them; every index must name one of them.
  TriangleGrid(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);

  // The triangles (by their place in the mesh, in rising order) that may meet the segment from a
  // to b, in the mesh's frame, into near; false when the segment crosses too many cells to ask.
  bool Near(const glm::vec3& a, const glm::vec3& b, std::vector<uint32_t>& near) const;

  // Meshes with fewer triangles are walked as they are.
  static constexpr size_t kMinTriangles = 16;

 private:
  glm::vec2 origin_{0.0f};
  float cell_ = 1.0f;
  int nx_ = 0, nz_ = 0;
  std::vector<uint32_t> start_;      // per cell, where its triangles begin in filed_; one past the end last
  std::vector<uint32_t> filed_;
  std::vector<glm::vec4> boxes_;  // per triangle, its widened bounds seen from above: x, z low, x, z high
};

}  // namespace velmora
