/*
 * Gives game code a handle on one Bullet body whose state lives in BodyState. Velocities go
 * straight to the Bullet body and poses to the Transform, while forces, torques and kinematic
 * targets are only stored until the physics step uses them. Enabling and disabling the component
 * registers and removes the body with PhysicsWorld.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletState.h"
#include "engine/physics/PhysicsWorld.h"

namespace velmora {

VELMORA_COMPONENT(RigidBody);

namespace {

// Inertia diagonal d turned into world axes by rotation r, applied to v (or its inverse).
glm::vec3 ApplyInertia(const glm::quat& r, const glm::vec3& d, const glm::vec3& v, bool inverse) {
  // The diagonal holds only in the body's own axes, so v is turned into them, scaled and turned
  // back. With d = (2, 4, 8) and a quarter turn about z, the inverse of (4, 0, 0) is (1, 0, 0):
  // world x meets the local y inertia of 4.
  glm::vec3 local = glm::inverse(r) * v;
  return r * (inverse ? local / d : local * d);
}

}  // namespace

// The Bullet body exists from here on, so velocities can be set and read before the component is
// enabled.
RigidBody::RigidBody() : state_(std::make_unique<BodyState>()) {
  BodyState& s = *state_;
  s.owner = this;
  s.tag.body = &s;
  s.compound = std::make_unique<btCompoundShape>();
  // No motion state is given, so Bullet itself never moves the Transform; the world's step does.
  // Mass and inertia of 1 are starting values.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, s.compound.get(), btVector3(1, 1, 1));
  s.body = std::make_unique<btRigidBody>(info);
  s.body->setUserPointer(&s.tag);
  // No gyroscopic term and no sleeping, as the game's tuning expects.
  s.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
  s.body->setActivationState(DISABLE_DEACTIVATION);
  // Without this flag Bullet would not call the contact callback for this body unless the other
  // object had it.
  s.body->setCollisionFlags(s.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

RigidBody::~RigidBody() {
  // Find, unlike Get, does not create a world during teardown.
  if (state_->registered)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(this);
}

void RigidBody::OnEnable() { PhysicsWorld::Get().Add(this); }

void RigidBody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(this);
}

glm::vec3 RigidBody::velocity() const { return ToGlm(state_->body->getLinearVelocity()); }

// Takes effect at once: velocity() returns the new value before any step has run.
void RigidBody::SetVelocity(const glm::vec3& v) {
  state_->body->setLinearVelocity(ToBt(v));
  state_->velocitySet = true;
}

glm::vec3 RigidBody::angularVelocity() const { return ToGlm(state_->body->getAngularVelocity()); }

void RigidBody::SetAngularVelocity(const glm::vec3& w) {
  state_->body->setAngularVelocity(ToBt(w));
  state_->velocitySet = true;
}

glm::vec3 RigidBody::position() const { return transform()->position(); }
void RigidBody::SetPosition(const glm::vec3& p) { transform()->SetPosition(p); }
glm::quat RigidBody::rotation() const { return transform()->rotation(); }
void RigidBody::SetRotation(const glm::quat& q) { transform()->SetRotation(q); }

// A kinematic target waits for the next step, and a second call before it replaces the first.
void RigidBody::MovePosition(const glm::vec3& p) {
  if (!isKinematic) return SetPosition(p);
  state_->hasMovePosition = true;
  state_->movePosition = p;
}

void RigidBody::MoveRotation(const glm::quat& q) {
  if (!isKinematic) return SetRotation(q);
  state_->hasMoveRotation = true;
  state_->moveRotation = glm::normalize(q);
}

glm::vec3 RigidBody::centerOfMass() const { return state_->CenterOfMass(); }

void RigidBody::SetCenterOfMass(const glm::vec3& c) {
  state_->com = c;
  state_->comSet = true;
}

// Clears only the flag; the stored value is left in place but no longer counts as set.
void RigidBody::ResetCenterOfMass() { state_->comSet = false; }

glm::vec3 RigidBody::worldCenterOfMass() const {
  return transform()->position() + transform()->rotation() * state_->CenterOfMass();
}

glm::vec3 RigidBody::inertiaTensor() const { return state_->Inertia(); }

void RigidBody::SetInertiaTensor(const glm::vec3& diagonal) {
  state_->inertia = diagonal;
  state_->inertiaSet = true;
}

void RigidBody::ResetInertiaTensor() { state_->inertiaSet = false; }

// Sorts the four modes into two sums. Force and Acceleration act over the step, Impulse and
// VelocityChange change velocity directly. At mass 4, an acceleration of 3 adds 12 to force, and
// an impulse of 10 adds 2.5 to deltaV.
void RigidBody::AddForce(const glm::vec3& f, ForceMode mode) {
  BodyState& s = *state_;
  switch (mode) {
    case ForceMode::Force: s.force += f; break;
    case ForceMode::Acceleration: s.force += f * s.Mass(); break;
    case ForceMode::Impulse: s.deltaV += f / s.Mass(); break;
    case ForceMode::VelocityChange: s.deltaV += f; break;
  }
}

void RigidBody::AddRelativeForce(const glm::vec3& f, ForceMode mode) { AddForce(transform()->rotation() * f, mode); }

// Same split as AddForce, but converting by inertia depends on direction, so the rotation at the
// time of the call counts.
void RigidBody::AddTorque(const glm::vec3& t, ForceMode mode) {
  BodyState& s = *state_;
  glm::quat r = transform()->rotation();
  switch (mode) {
    case ForceMode::Force: s.torque += t; break;
    case ForceMode::Acceleration: s.torque += ApplyInertia(r, s.Inertia(), t, false); break;
    case ForceMode::Impulse: s.deltaW += ApplyInertia(r, s.Inertia(), t, true); break;
    case ForceMode::VelocityChange: s.deltaW += t; break;
  }
}

void RigidBody::AddRelativeTorque(const glm::vec3& t, ForceMode mode) { AddTorque(transform()->rotation() * t, mode); }

void RigidBody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& p, ForceMode mode) {
  AddForce(f, mode);
  // The lever arm starts at the centre of mass, not the origin. A force (0, 0, 10) applied 2 m
  // along x from it gives a torque of (0, -20, 0).
  AddTorque(glm::cross(p - worldCenterOfMass(), f), mode);
}

// Spin adds to the linear velocity: turning at (0, 2, 0), a point 3 m along x from the centre
// gains (0, 0, -6). Forces still waiting for the step are not included.
glm::vec3 RigidBody::GetPointVelocity(const glm::vec3& p) const {
  return velocity() + glm::cross(angularVelocity(), p - worldCenterOfMass());
}

// Only the point is local; the result is in world axes.
glm::vec3 RigidBody::GetRelativePointVelocity(const glm::vec3& p) const {
  return GetPointVelocity(transform()->TransformPoint(p));
}

}  // namespace velmora
