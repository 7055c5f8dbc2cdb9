#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace velmora {

// Plain mesh data shared by colliders and the renderer: positions and a triangle list
// (three vertex indices per triangle).
struct Mesh {
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
};

}  // namespace velmora
