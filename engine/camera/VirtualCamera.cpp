/*
 * Chooses the virtual camera that drives the picture and works out its pose for the frame. Live
 * scans the engine's cameras, and a counter shared by all of them stamps each enabling to settle
 * equal priorities. Step places the transform first, then aims from that new place, and finally
 * copies the pose into the state it returns.
 */
#include "engine/camera/VirtualCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/MultiChannelNoise.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace velmora {

VELMORA_COMPONENT(VirtualCamera);

namespace {
long& activations() {
  static long n = 0;
  return n;
}
}  // namespace

void VirtualCamera::OnEnable() { activation_ = ++activations(); }

VirtualCamera* VirtualCamera::Live() {
  Engine* engine = Engine::current();
  if (!engine) return nullptr;
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : engine->FindAll<VirtualCamera>()) {
    if (!v->isActiveAndEnabled()) continue;
    if (!best || v->priority > best->priority || (v->priority == best->priority && v->activation_ > best->activation_))
      best = v;
  }
  return best;
}

CameraState VirtualCamera::Step(float deltaTime) {
  Transform* t = transform();
  OrbitalFollow* orbit = gameObject()->GetComponent<OrbitalFollow>();
  if (orbit && !orbit->enabled()) orbit = nullptr;
  if (orbit && follow) {
    orbit->Step(*follow, deltaTime);
    t->SetPosition(orbit->cameraPosition());
  } else if (orbit) {
    // Without a follow target the heading is forgotten, so the next target's heading is taken at
    // once instead of being eased to from the old one.
    orbit->ResetHeading();
  }
  if (lookAt) {
    glm::vec3 aim = lookAt->transform()->position();
    // The offset is turned by the look-at object's own yaw, not by the orbit's damped heading.
    if (orbit) aim += Transform::Euler(glm::vec3(0.0f, OrbitalFollow::YawOf(*lookAt), 0.0f)) * orbit->targetOffset;
    // A target exactly at the camera gives no direction, so the rotation stays as it is.
    if (glm::length(aim - t->position()) > 0.0f) t->LookAt(aim);
  } else if (orbit && follow) {
    t->SetRotation(Transform::Euler(glm::vec3(0.0f, orbit->heading() + orbit->horizontalAxis.value, 0.0f)));
  }
  // Noise works on this copy; added to the transform, it would pile up from frame to frame on a
  // camera that nothing repositions.
  CameraState state{t->position(), t->rotation(), lens.fieldOfView};
  if (auto* noise = gameObject()->GetComponent<MultiChannelNoise>(); noise && noise->enabled())
    noise->Apply(state, deltaTime);
  return state;
}

}  // namespace velmora
