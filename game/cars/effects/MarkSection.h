#pragma once
#include <glm/glm.hpp>

namespace velmora {

// One mark of a skid-mark store: where it lies, its edges and how dark it is.
struct MarkSection {
  glm::vec3 pos{0.0f};  // lifted off the ground
  glm::vec3 normal{0.0f};
  glm::vec4 tangent{0.0f};  // the across direction, w = 1
  glm::vec3 posl{0.0f}, posr{0.0f};
  float intensity = 0.0f;
  int lastIndex = -1;  // running number of the previous mark of its strip; negative starts one
};

}  // namespace velmora
