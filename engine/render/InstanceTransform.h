#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Where one copy of an instanced mesh stands, in its renderer's object space.
struct InstanceTransform {
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler angles, degrees
  glm::vec3 scale{1.0f};
  VELMORA_FIELDS(InstanceTransform, position, rotation, scale)
};

}  // namespace velmora
