#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/physics/ContactPoint.h"

namespace velmora {

class Collider;
class GameObject;
class RigidBody;
class Transform;

// A contact handed to OnCollisionEnter/Stay/Exit, described from the receiver's side:
// the fields name the other object. Valid during the callback only.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  RigidBody* rigidbody = nullptr;    // its body, null for a static collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Transform* transform = nullptr;    // the other body's transform, else the collider's
  glm::vec3 relativeVelocity{0.0f};  // other body's velocity minus this one's, before the step
  std::vector<ContactPoint> contacts;  // empty on exit

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace velmora
