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

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(this);
}

RigidBody* Collider::attachedRigidbody() const {
  if (state_->body) return state_->body->owner;
  return state_->follows ? state_->follows->owner : nullptr;
}

}  // namespace velmora
