/*
 * Ties a collider's life to the physics world: enabling adds it, disabling or destruction takes it
 * out, and a change to a static one is reported for the next sync.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletState.h"
#include "engine/physics/PhysicsWorld.h"

namespace velmora {

Collider::Collider() : state_(std::make_unique<ColliderState>()) {
  state_->owner = this;
  state_->tag.collider = state_.get();
}

Collider::~Collider() {
  if (state_->registered)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::SetMaterial(const PhysicMaterial& m) {
  material_ = m;
  InputChanged();
}

// Colliders on bodies, and new ones, are looked at every step anyway.
void Collider::InputChanged() {
  // The touched flag keeps several changes before a sync down to one Touch.
  if (state_->registered && state_->synced == ColliderState::Synced::Static && !state_->touched)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Touch(this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(this);
}

RigidBody* Collider::attachedRigidbody() const {
  // A solid collider sits in its body's compound; a trigger that moves with a body keeps its own
  // object and only follows.
  if (state_->body) return state_->body->owner;
  return state_->follows ? state_->follows->owner : nullptr;
}

}  // namespace velmora
