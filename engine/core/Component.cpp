/*
 * Ties a component to its owner and decides when the enable callbacks fire. Without an owner it
 * has a null transform and an empty name, and counts as inactive.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace velmora {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return owner_ ? owner_->name : none;
}

// An override must not call this base version, which would clear the bit and so mark the class as
// having no callback of its own.
void Component::Update() { frameCallbacks_ &= ~kUpdate; }
void Component::FixedUpdate() { frameCallbacks_ &= ~kFixedUpdate; }
void Component::LateUpdate() { frameCallbacks_ &= ~kLateUpdate; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (on) Engine::MayStart();
  // The new flag is already stored; only the callback is held back here.
  if (!owner_ || owner_->building_ || !owner_->activeInHierarchy() || !awoken_ || destroyPending_) return;
  if (on && !callbacksOn_) {
    // Set before the call, so that an OnEnable which disables the component still gets its
    // matching OnDisable.
    callbacksOn_ = true;
    OnEnable();
  } else if (!on && callbacksOn_) {
    callbacksOn_ = false;
    OnDisable();
  }
}

void Component::Invoke(float seconds, std::function<void()> fn) {
  if (Engine* e = Engine::current()) e->AddWait(shared_from_this(), seconds, std::move(fn));
}

}  // namespace velmora
