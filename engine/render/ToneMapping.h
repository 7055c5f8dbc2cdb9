#pragma once
#include <glm/glm.hpp>

namespace velmora {

// The filmic curve that brings linear light of any brightness into the displayable range: it
// rises like the light at first and flattens towards white, which it never reaches, so bright
// lamps and the sun keep their colour. The shaders run the same curve; this copy serves the CPU
// (the clear colour of a high-range picture is taken back through it).
class ToneMapping {
 public:
  static glm::vec3 Apply(const glm::vec3& linear);
  // The linear light that Apply maps to a value; values from 1 on give a very bright light.
  static glm::vec3 Inverse(const glm::vec3& mapped);
};

}  // namespace velmora
