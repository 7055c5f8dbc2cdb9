#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmora {

// What a virtual camera hands to the render camera: where it stands, where it looks, and its lens.
struct CameraState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;
};

}  // namespace velmora
