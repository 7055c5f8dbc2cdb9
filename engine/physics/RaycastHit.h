#pragma once
#include <glm/glm.hpp>

namespace velmora {

class Collider;
class RigidBody;
class Transform;

// What a ray or sphere cast hit. The pointers stay valid until the end of the frame.
struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  RigidBody* rigidbody = nullptr;  // the collider's body, null for a static collider
  Transform* transform = nullptr;  // the body's transform, else the collider's
};

}  // namespace velmora
