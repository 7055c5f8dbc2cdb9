/*
 * Places the camera from two callbacks: FixedUpdate picks the mode and runs the chase, fixed,
 * cockpit and tracking views, while Update reads the toggle keys and drives the free camera. Key
 * presses reach the physics step through trackMode and freeTogglePending_. One spring is shared by
 * the cockpit, ChaseCam2 and spectator views. Views that alter the field of view call StoreFov
 * first, and the chase views put the old value back. The spectator view needs the list of spots
 * that Start collects.
 */
#include "game/demo/CarCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/cars/sound/SoundController.h"

namespace velmora {

VELMORA_COMPONENT(CarCamera);

namespace {

float Limited(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed difference b − a wrapped into −180..180.
float DeltaAngle(float a, float b) {
  // fmod keeps the sign and leaves a value within ±360, so one correction is enough. From 350 to
  // 10, -340 becomes 20, the short way round.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

bool Key(const std::string& name) { return Input::current()->keyboard().GetKey(name); }

// A number key, on the keypad or on the top row.
bool NumberKey(int n) { return Key("numpad" + std::to_string(n)) || Key("digit" + std::to_string(n)); }

// Goes depth first and leaves out t itself. An inactive child is skipped with everything below it:
// if t has A (holding A1) and an inactive B (holding B1), out gets A and A1.
void CollectBelow(Transform* t, std::vector<Ref<GameObject>>& out) {
  for (Transform* c : t->children()) {
    if (!c->gameObject()->activeInHierarchy()) continue;
    out.emplace_back(c->gameObject());
    CollectBelow(c, out);
  }
}

}  // namespace

// The first call after a reset starts at desired, so nothing swings in from an old place. The
// state advances even while enabled is false, so switching the spring on does not resume from a
// stale position.
glm::vec3 CarCamera::Spring::GetPosition(const glm::vec3& desired) {
  if (!initialized) {
    position = desired;
    initialized = true;
  }
  const float dt = Time::deltaTime();
  // The new velocity moves the position in the same step. With the defaults, a start at rest 1
  // unit away and a step of 0.02 s, the velocity reaches 40 towards desired and the move is 0.8,
  // leaving 0.2.
  velocity += (-stiffness * (position - desired) - damping * velocity) / mass * dt;
  position += velocity * dt;
  return enabled ? position : desired;
}

void CarCamera::Spring::Reset() {
  initialized = false;
  velocity = glm::vec3(0.0f);
}

void CarCamera::Spring::Initialize(const glm::vec3& p) {
  if (initialized) return;
  position = p;
  initialized = true;
}

glm::vec3 CarCamera::Tracking::GetPosition(const RigidBody& body) {
  const glm::vec3 f = body.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  tracking = glm::vec3(f.x * trackingAmmount, (f.y * trackingAmmount - trackingYSmooth) * trackingYDamp,
                       f.z * trackingAmmount);
  trackingYSmooth = tracking.y;
  smoothTracking = (tracking - smoothTracking) * Time::deltaTime() / trackingDamp;
  // The factor 3.6 turns m/s into km/h. With the defaults the share is 0 up to 50 km/h, a half at
  // 100 and 1 from 150.
  const float share = Limited((glm::length(body.velocity()) * 3.6f - trackingMinVel) / trackingVel);
  return enabled ? smoothTracking * share : glm::vec3(0.0f);
}

glm::vec3 CarCamera::Shake::GetPosition() {
  const float amount = Limited(shakeAmmount);
  glm::vec3 t;
  t.x = (Random::Range(0.0f, 1.0f) * 2.0f * shakeRange - shakeRange) * amount;
  t.y = (Random::Range(0.0f, 1.0f) * 2.0f * shakeRange - shakeRange) * amount;
  t.z = (Random::Range(0.0f, 1.0f) * 2.0f * shakeRange - shakeRange) * amount * ZBlend;
  smoothNoise = (t - smoothNoise) * shakeDamp * Time::deltaTime();
  return enabled ? smoothNoise : glm::vec3(0.0f);
}

void CarCamera::Awake() {
  if (!instance) instance = this;
  fov = 60.0f;
  KeepSpotsInTheWorld();
}

// The spots stay where the scene put them while the camera moves, the intro shot included;
// again at start for spots handed over after creation.
void CarCamera::KeepSpotsInTheWorld() {
  if (GameObject* l = cameraLocations.get(); l && l->transform()->IsChildOf(transform()))
    l->transform()->SetParent(nullptr, true);
}

void CarCamera::Start() {
  KeepSpotsInTheWorld();
  CollectCameras();
  if (Camera* c = camera()) prevFov = c->fieldOfView;
}

void CarCamera::CollectCameras() {
  cameraPositions.clear();
  if (GameObject* l = cameraLocations.get()) CollectBelow(l->transform(), cameraPositions);
}

Camera* CarCamera::camera() const { return gameObject()->GetComponent<Camera>(); }

// Views call this repeatedly while they change the field of view. The flag lets the first call
// alone save it; a later one would save the changed value as the original.
void CarCamera::StoreFov() {
  if (fovStored) return;
  if (Camera* c = camera()) prevFov = c->fieldOfView;
  fovStored = true;
  fovReset = true;
}

void CarCamera::RestoreStoredFov() {
  if (!fovStored) return;
  if (Camera* c = camera()) c->fieldOfView = prevFov;
  fovStored = false;
}

void CarCamera::ResetFov() {
  if (!fovReset) return;
  fov = prevFov;
  fovReset = false;
}

void CarCamera::FixedUpdate() {
  // Taken and cleared whatever the mode, so a press made outside chase mode is dropped and not
  // acted on later.
  const bool toggleFree = freeTogglePending_;
  freeTogglePending_ = false;
  GameObject* t = target.get();
  if (t)
    if (auto* sound = t->GetComponentInChildren<SoundController>(true))
      sound->ToggleAudioSourceUpdateMode(camMode == CamMode::Tracking);

  if (trackMode) {
    camMode = CamMode::Tracking;
    SpectatorCam();
  } else {
    // prevCamMode is what chooses the view outside tracking; a value written to camMode is
    // replaced on the next step.
    camMode = prevCamMode;
    switch (camMode) {
      case CamMode::Chase: {
        if (toggleFree) freeMode = !freeMode;
        if (!freeMode) ChaseCam3();
        break;
      }
      case CamMode::Fixed:
      case CamMode::Cockpit:
        if (t) {
          const Transform* tt = t->transform();
          // z is negated here, unlike in the chase views: an offset of -5 puts the camera 5 units
          // along the car's forward axis.
          glm::vec3 p = tt->localPosition() +
                        tt->localRotation() * glm::vec3(positionOffset.x, positionOffset.y, -positionOffset.z);
          if (camMode == CamMode::Cockpit) p = spring.GetPosition(p);
          transform()->SetPositionAndRotation(p, tt->localRotation());
        }
        break;
      case CamMode::Tracking:
        SpectatorCam();
        break;
    }
  }

  if (t)
    for (auto& l : localTransforms)
      if (GameObject* o = l.get())
        o->transform()->SetPosition(t->transform()->position() + glm::vec3(0.0f, localTransformsHeight, 0.0f));
}

void CarCamera::Update() {
  auto& kb = Input::current()->keyboard();
  if (kb.GetKeyDown("v")) trackMode = !trackMode;
  // A frame may hold no physics step or several: the press waits for the next step, once.
  if (kb.GetKeyDown("numpad5") || kb.GetKeyDown("g")) freeTogglePending_ = !freeTogglePending_;
  if (camMode == CamMode::Chase && freeMode) FreeCamera();
}

void CarCamera::FreeCamera() {
  StoreFov();
  GameObject* t = target.get();
  const float dt = Time::deltaTime();
  if (Key("leftCtrl")) {
    if (NumberKey(4)) keypadOffset.x -= dt;
    if (NumberKey(6)) keypadOffset.x += dt;
    if (NumberKey(2)) keypadOffset.y -= dt;
    if (NumberKey(8)) keypadOffset.y += dt;
  } else {
    if (NumberKey(4)) keypadRotation.y -= 10.0f * dt;
    if (NumberKey(6)) keypadRotation.y += 10.0f * dt;
    if (NumberKey(2)) keypadRotation.x -= 10.0f * dt;
    if (NumberKey(8)) keypadRotation.x += 10.0f * dt;
    if (NumberKey(7)) keypadRotation.z -= 10.0f * dt;
    if (NumberKey(9)) keypadRotation.z += 10.0f * dt;
  }
  if (NumberKey(1)) keypadOffset.z -= dt;
  if (NumberKey(3)) keypadOffset.z += dt;
  if (Key("numpadPlus")) keypadFov -= 10.0f * dt;
  if (Key("numpadMinus")) keypadFov += 10.0f * dt;
  // Built from the saved prevFov, because adding keypadFov to the current field of view would pile
  // it up frame after frame.
  if (Camera* c = camera()) c->fieldOfView = std::clamp(prevFov + keypadFov, 1.0f, 180.0f);
  if (!t) return;
  const Transform* tt = t->transform();
  // It starts where the chase camera sits (the scene's offset has it behind the car, at a negative
  // z); the keys move it from there.
  const glm::vec3 offset = positionOffset + keypadOffset;
  transform()->SetPositionAndRotation(tt->localPosition() + tt->localRotation() * offset,
                                      tt->localRotation() * Transform::Euler(keypadRotation));
}

void CarCamera::ChaseCam3() {
  GameObject* t = target.get();
  if (!t) return;
  currentRotation = Transform::Euler(rotationOffset);
  const glm::quat r = t->transform()->rotation() * currentRotation;
  transform()->SetPositionAndRotation(t->transform()->position() + r * positionOffset, r);
  RestoreStoredFov();
}

void CarCamera::ChaseCam() {
  GameObject* t = target.get();
  if (!t) return;
  const glm::vec3 want = t->transform()->eulerAngles() + rotationOffset;
  const float dt = Time::deltaTime();
  // DeltaAngle turns the short way, and the cap at 1 prevents overshoot on a long step. A damping
  // of 2 and a step of 0.02 s close 4% of the gap per call.
  rotationAngles.x += DeltaAngle(rotationAngles.x, want.x) * Limited(pitchDamping * dt);
  rotationAngles.y += DeltaAngle(rotationAngles.y, want.y) * Limited(yawDamping * dt);
  rotationAngles.z = rotationOffset.z;
  currentRotation = Transform::Euler(rotationAngles);
  transform()->SetPositionAndRotation(t->transform()->position() + currentRotation * positionOffset,
                                      currentRotation);
  RestoreStoredFov();
}

void CarCamera::ChaseCam2() {
  GameObject* t = target.get();
  if (!t) return;
  const Transform* tt = t->transform();
  const glm::vec3 aim = tt->TransformPoint(lookPoint);
  const glm::vec3 base = tt->position() + glm::vec3(0.0f, positionOffset.y, 0.0f);
  float distance = positionOffset.z;
  if (collisionDetection) {
    // Masks the layers above the target's own, so the ray ignores the target's layer. For layer 8,
    // (1 << 9) - 1 covers bits 0 to 8 and the inversion leaves 9 and up. No layer lies above 31,
    // hence 0.
    const int above = t->layer() >= 31 ? 0 : ~((1 << (t->layer() + 1)) - 1);
    RaycastHit hit;
    if (Physics::Raycast(aim, -transform()->forward(), hit, distance, above)) distance = hit.distance - 0.2f;
  }
  const glm::vec3 toBase = base - transform()->position();
  const glm::vec3 dir = glm::length(toBase) > 1e-6f ? glm::normalize(toBase) : glm::vec3(0.0f, 0.0f, 1.0f);
  transform()->SetPosition(spring.GetPosition(base - distance * dir));
  transform()->LookAt(aim);
  RestoreStoredFov();
}

void CarCamera::SpectatorCam() {
  StoreFov();
  GameObject* t = target.get();
  if (!t || cameraPositions.empty()) return;
  const glm::vec3 targetPos = t->transform()->position();
  glm::vec3 ahead(0.0f);
  if (auto* body = t->GetComponent<RigidBody>()) ahead = tracking.GetPosition(*body);
  const float dt = Time::deltaTime();
  dampPosition += (targetPos + ahead - dampPosition) * Limited(dt / spectatorDamping);

  Ref<GameObject> spot = GetClosestCameraPosition();
  if (!spot) return;
  // The spring holds the view vector from the spot to the aim point. After a jump to another spot
  // the old vector no longer applies, and the reset makes the view start on its aim instead of
  // swinging across.
  if (!(spot == closestPosition)) {
    closestPosition = spot;
    spring.Reset();
  }
  const glm::vec3 at = spot->transform()->position();
  transform()->SetPosition(at);
  const glm::vec3 view = spring.GetPosition(dampPosition + glm::vec3(0.0f, lookPoint.y, 0.0f) - at);
  if (glm::length(view) > 1e-6f) transform()->LookAt(at + glm::normalize(view));

  // The view narrows with distance: with the defaults the zoom is 20 at distance 0, 11 at 35 and 2
  // from 70 on.
  const float closeness = 1.0f - Limited(glm::length(targetPos - at) / spectatorMaxRange);
  const float zoom = spectatorMinFov + (spectatorMaxFov - spectatorMinFov) * closeness;
  if (Camera* c = camera()) c->fieldOfView = zoom;
  fov += (zoom - fov) * Limited(dt * 0.5f);
}

Ref<GameObject> CarCamera::GetClosestCameraPosition() const {
  GameObject* t = target.get();
  if (!t) return nullptr;
  const glm::vec3 p = t->transform()->position();
  Ref<GameObject> best;
  float bestDistance = 0.0f;
  // Refs that no longer resolve are skipped. The strict comparison keeps the earlier spot when two
  // are equally near.
  for (const auto& s : cameraPositions) {
    GameObject* o = s.get();
    if (!o) continue;
    const float d = glm::length(o->transform()->position() - p);
    if (!best || d < bestDistance) {
      best = s;
      bestDistance = d;
    }
  }
  return best;
}

bool CarCamera::PointVisible(const glm::vec3& p) const {
  Camera* main = Camera::main();
  if (!main) return false;
  const int w = Screen::width(), h = Screen::height();
  const glm::vec3 s = main->WorldToScreenPoint(p, w, h);
  const float x = s.x / static_cast<float>(w), y = s.y / static_cast<float>(h);
  // The s.z test is needed because a point behind the camera can still project inside the frame.
  // Points on the border count as outside.
  return s.z > 0.0f && x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f;
}

}  // namespace velmora
