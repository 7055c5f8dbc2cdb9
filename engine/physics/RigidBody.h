#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

struct BodyState;

enum class CollisionDetectionMode { Discrete, Continuous };

// A simulated body made of the colliders on its object and its children. It never sleeps.
// Each physics step reads the fields below, picks up moves of the object's Transform made
// since the last step (a teleport, velocities kept), integrates, and writes the pose back
// to the Transform.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float mass = 1.0f;  // kept above zero
  // Per-step velocity factor max(0, 1 - dt * drag), as the game's tuning expects.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Driven by its Transform or MovePosition/MoveRotation; pushes dynamic bodies, feels nothing.
  bool isKinematic = false;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
  float maxAngularVelocity = 7.0f;  // rad/s
  VELMORA_FIELDS(RigidBody, mass, drag, angularDrag, useGravity, isKinematic, collisionDetectionMode,
                 maxAngularVelocity)

  void OnEnable() override;
  void OnDisable() override;

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // world axes, rad/s
  void SetAngularVelocity(const glm::vec3& w);

  // Pose of the object's origin. Setting it teleports the body.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  // Moves a kinematic body there over the next step (it pushes what it meets); a dynamic
  // body is teleported.
  void MovePosition(const glm::vec3& p);
  void MoveRotation(const glm::quat& q);

  // Centre of mass relative to the object's origin, in its local axes. Setting it keeps the
  // origin where it is. Until set, it is the centre of the colliders.
  glm::vec3 centerOfMass() const;
  void SetCenterOfMass(const glm::vec3& c);
  void ResetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;
  // Diagonal inertia about the centre of mass, in the object's local axes (kg m^2).
  // Until set, it follows from the colliders and the mass.
  glm::vec3 inertiaTensor() const;
  void SetInertiaTensor(const glm::vec3& diagonal);
  void ResetInertiaTensor();

  // Forces and torques gather until the next step; world axes unless "Relative".
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);

  // Velocity of a world point moving with the body.
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
  glm::vec3 GetRelativePointVelocity(const glm::vec3& localPoint) const;

 private:
  friend class PhysicsWorld;
  std::unique_ptr<BodyState> state_;
};

}  // namespace velmora
