/*
 * While enabled, keeps one late hook registered with the engine; each run steps the winning
 * virtual camera once and copies the resulting state to this object's transform and its Camera, if
 * it has one. The hook id doubles as the registration flag, with 0 meaning none.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace velmora {

VELMORA_COMPONENT(CameraBrain);

namespace {
constexpr int kRigPriority = 100;  // before the sound mix and the draw
}

void CameraBrain::OnEnable() {
  if (Engine* e = Engine::current(); e && hook_ == 0) hook_ = e->AddHook(Engine::Hook::Late, [this] { Late(); }, kRigPriority);
}

void CameraBrain::OnDisable() {
  if (Engine* e = Engine::current(); e && hook_ != 0) e->RemoveHook(hook_);
  hook_ = 0;
}

void CameraBrain::Late() {
  VirtualCamera* v = VirtualCamera::Live();
  live_ = v;
  // With no live camera the render camera keeps its last pose and field of view.
  if (!v) return;
  const CameraState s = v->Step(Time::deltaTime());
  transform()->SetPositionAndRotation(s.position, s.rotation);
  if (Camera* c = gameObject()->GetComponent<Camera>()) c->fieldOfView = s.fieldOfView;
}

}  // namespace velmora
