#pragma once
#include <glm/glm.hpp>

namespace velmora {

class Collider;

// One point of a contact, seen from the object that receives the callback: the normal
// points from the other collider towards this one.
struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float separation = 0.0f;  // negative while the surfaces overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace velmora
