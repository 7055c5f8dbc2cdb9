/*
 * Steers the gameplay camera around the player's car and keeps the minimap camera on it. Each
 * frame, set-up is retried while its flag is up, then the follow offset, shake and angle are
 * settled, then the nitrous look is applied and the minimap camera placed. The steps talk through
 * flags: a camera change raises SetupCamMode, ApplyCameraState answers a following camera with
 * SetNewCameraOffset, and OffsetTransition holds the nitrous look back until the new distance is
 * reached.
 */
#include "game/cars/camera/Camera_Master.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/MultiChannelNoise.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cars/camera/Car_CamsProfile.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(Camera_Master);

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The nitrous look's rate was set at 60 frames per second; it counts game time so that it is
// the same at any frame rate.
constexpr float kTuningFrameRate = 60.0f;

// A missing car, or one without a Car component, counts as standing still.
float CarSpeed(GameObject* car) {
  const Car* c = car ? car->GetComponent<Car>() : nullptr;
  return c ? c->Speed : 0.0f;
}

CarController* HubOf(GameObject* car) { return car ? car->GetComponent<CarController>() : nullptr; }

// The local pose is reset after the new parent is set, so the camera jumps to the parent's exact
// place and heading.
void Attach(GameObject* camera, GameObject* parent) {
  if (!camera || !parent) return;
  Transform* t = camera->transform();
  t->SetParent(parent->transform(), false);
  t->SetLocalPosition(glm::vec3(0.0f));
  t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

void Camera_Master::Awake() {
  if (!instance) instance = this;
}

void Camera_Master::Update() {
  CameraSetup();
  CameraPosition();
  NitrousEffect();
  MinimapCameraStep();
}

// Looked up anew on each call and null without a camera or the component, so callers check the
// result.
OrbitalFollow* Camera_Master::Orbit() const {
  VirtualCamera* v = GameplayCamera.get();
  return v ? v->gameObject()->GetComponent<OrbitalFollow>() : nullptr;
}

MultiChannelNoise* Camera_Master::Noise() const {
  VirtualCamera* v = GameplayCamera.get();
  return v ? v->gameObject()->GetComponent<MultiChannelNoise>() : nullptr;
}

void Camera_Master::SetFieldOfView(float fov) const {
  if (VirtualCamera* v = GameplayCamera.get()) v->lens.fieldOfView = fov;
}

// The change of the field of view for this frame: with a factor of 2000 it is about 33.3 degrees a
// second, or 0.56 in a frame of 1/60 s.
float Camera_Master::NitroRate() const { return NitroCamAngleFactor * Time::deltaTime() / kTuningFrameRate; }

void Camera_Master::CameraSetup() {
  // The flag drops only once both the camera and the player's car are found, so this block runs
  // again each frame until then.
  if (Setup) {
    Player = nullptr;
    GameplayCamera = gameObject()->GetComponentInChildren<VirtualCamera>(true);
    CameraContainer = gameObject();
    // Remembers the lens as it was set up; the end of a burst and the fixed cameras go back to
    // this value.
    if (VirtualCamera* v = GameplayCamera.get()) InitialGameplayCameraFOV = GameplayCameraFOV = v->lens.fieldOfView;
    GameObject* car = MapSession::PlayerCar();
    if (GameplayCamera && car) {
      Player = car;
      GameObject* anchor = GameObject::Create("PlayerCam_Ref");
      anchor->transform()->SetParent(car->transform(), false);
      anchor->transform()->SetLocalPosition(glm::vec3(0.0f, Car_CameraPosition.y, 0.0f));
      anchor->AddComponent<PlayerCam_Ref>();
      GameplayCamera->follow = car;
      GameplayCamera->lookAt = car;
      SetupCameraNitroDistance = true;
      cameraGainMultiplier = 1.0f;
      Activate_GameplayCamera(1.0f);
      SetupCamMode = true;
      Setup = false;
    }
    CamTransitionsSpeed = 0.175f;
    NitroCamAngleFactor = 2000.0f;
  }
  // The limit of a burst lies 0.25 beyond the follow distance. ApplyCameraState raises the flag
  // again for each new following offset, and the limit is then updated in the next frame.
  if (SetupCameraNitroDistance) {
    cameraMaxNitroDistance = Car_CameraPosition.z + 0.25f;
    SetupCameraNitroDistance = false;
  }
}

void Camera_Master::Activate_GameplayCamera(float seconds) {
  // The camera and its orbit are looked up when the timer fires, so a camera that is gone by then
  // is skipped.
  Invoke(seconds, [this] {
    VirtualCamera* v = GameplayCamera.get();
    if (!v) return;
    if (OrbitalFollow* orbit = Orbit()) {
      orbit->bottomOrbit.height = Car_CameraPosition.y;
      orbit->bottomOrbit.radius = Car_CameraPosition.z;
      orbit->recenteringTarget = v->lookAt;
    }
    v->SetEnabled(true);
  });
}

// The order lets a camera change take effect in one frame: ChangeCamera raises the flag
// ApplyCameraState acts on, and that raises the one OffsetTransition follows.
void Camera_Master::CameraPosition() {
  ChangeCamera();
  ApplyCameraState();
  OffsetTransition();
  SpeedShake();
  ResetAngle();
  if (OrbitalFollow* orbit = Orbit()) {
    // The height is held at the offset every frame, while the radius is left to the transition and
    // nitrous steps, which ease it.
    orbit->bottomOrbit.height = Car_CameraPosition.y;
    orbit->targetOffset = glm::vec3(0.0f, 1.35f * cameraTargetOffset, 0.0f);
  }
}

void Camera_Master::ChangeCamera() {
  General_Controllers_Master* controls = General_Controllers_Master::instance.get();
  if (!controls || !controls->_ChangeCamera) return;
  auto* profile = Player ? Player->GetComponent<Car_CamsProfile>() : nullptr;
  int count = profile ? static_cast<int>(profile->CamsRefsObjs.size()) : 0;
  // Steps on and wraps round: three positions give 0, 1, 2, 0, and a car without positions stays
  // at 0.
  if (CamIndx < count) ++CamIndx;
  if (CamIndx >= count) CamIndx = 0;
  // The targets are cleared here, and ApplyCameraState gives them back only to a following camera;
  // a fixed one is carried by its parent instead.
  if (VirtualCamera* v = GameplayCamera.get()) {
    v->follow = nullptr;
    v->lookAt = nullptr;
  }
  SetupCamMode = true;
  // Clearing the request makes one press count as one step.
  controls->_ChangeCamera = false;
}

void Camera_Master::ApplyCameraState() {
  if (!SetupCamMode || !Player) return;
  VirtualCamera* v = GameplayCamera.get();
  auto* profile = Player->GetComponent<Car_CamsProfile>();
  const bool hasState = profile && CamIndx >= 0 && CamIndx < static_cast<int>(profile->CamsRefsObjs.size());
  // A car without camera positions keeps following at the current offset.
  const Car_CamsStates fallback{nullptr, Car_CameraPosition, true};
  if (!hasState) Log::Warning("camera: the car has no camera position ", CamIndx, "; it is followed as it is");
  const Car_CamsStates& s = hasState ? profile->CamsRefsObjs[static_cast<size_t>(CamIndx)] : fallback;
  // A state without a camera object is followed whatever its flag says, since there is nothing to
  // attach to.
  if (s.isFollowingCamera || !s.Cam_Object) {
    FreezeCam = false;
    cameraGainMultiplier = 1.0f;
    // The z offset serves as the orbit's radius, so its sign is dropped: -5 becomes 5.
    Car_CameraPosition = glm::vec3(s.Cam_Offset.x, s.Cam_Offset.y, std::fabs(s.Cam_Offset.z));
    AbsCameraOffset = Car_CameraPosition;
    if (v) {
      Attach(v->gameObject(), CameraContainer.get());
      v->follow = Player;
      v->lookAt = Player;
    }
    SetNewCameraOffset = true;
    SetupCameraNitroDistance = true;
  } else {
    // On a fixed camera the zero gain silences SpeedShake, and FreezeCam keeps NitrousOn from
    // moving the view.
    cameraGainMultiplier = 0.0f;
    FreezeCam = true;
    if (v) Attach(v->gameObject(), s.Cam_Object.get());
    if (OrbitalFollow* orbit = Orbit()) {
      orbit->bottomOrbit.height = Car_CameraPosition.y;
      orbit->bottomOrbit.radius = Car_CameraPosition.z;
    }
    // A burst may have widened the view before the change, so it is put back.
    SetFieldOfView(InitialGameplayCameraFOV);
  }
  SetupCamMode = false;
  if (profile) profile->CamIndx = CamIndx;
}

void Camera_Master::OffsetTransition() {
  OrbitalFollow* orbit = Orbit();
  if (!SetNewCameraOffset || !orbit) return;
  isCameraTransition = true;
  // With a speed of 0.175 this is 0.07, so each frame closes 7% of the distance left.
  const float f = Clamp01(CamTransitionsSpeed / 2.5f);
  velmora::Orbit& bottom = orbit->bottomOrbit;
  bottom.height += (Car_CameraPosition.y - bottom.height) * f;
  bottom.radius += (Car_CameraPosition.z - bottom.radius) * f;
  // Easing only creeps toward its goal, so coming within 0.02 counts as arrived and lets the
  // nitrous look run again.
  if (bottom.height >= Car_CameraPosition.y - 0.02f && bottom.radius >= Car_CameraPosition.z - 0.02f) {
    isCameraTransition = false;
    SetNewCameraOffset = false;
  }
}

void Camera_Master::SpeedShake() {
  MultiChannelNoise* noise = Noise();
  if (!GameplayCamera) return;
  float v = 3.0f;
  // Shake grows with speed up to 200: 100 gives 1.5. Above 200, or without a controller, it stays
  // at 3, which makes the amplitude 3 / 25 = 0.12 on a following camera.
  if (CarController* hub = HubOf(Player.get()); hub && hub->Speed <= 200) v = hub->Speed / 200.0f * 3.0f;
  cameraFrequencyGain = v;
  if (noise) {
    noise->amplitudeGain = v * cameraGainMultiplier / 25.0f;
    noise->frequencyGain = v * cameraGainMultiplier;
  }
}

// Answers a trigger in the frame it is seen: the car's controller is asked to reset its gearbox,
// and the horizontal axis goes to 0 without easing.
void Camera_Master::ResetAngle() {
  if (Trigger_CameraResetAngle) {
    Invoke(0.65f, [this] { CameraResetAngle = false; });
    Trigger_CameraResetAngle = false;
    CameraResetAngle = true;
  }
  if (!CameraResetAngle) return;
  if (CarController* hub = HubOf(Player.get())) hub->_ResetGearbox = true;
  if (OrbitalFollow* orbit = Orbit()) orbit->horizontalAxis.value = 0.0f;
  CameraResetAngle = false;
}

// Both halves wait for a camera transition to end, as they ease the same orbit radius.
void Camera_Master::NitrousEffect() {
  if (isCameraEffect_OnNitroActive && !isCameraTransition) NitrousOn();
  if (isCameraEffect_OnNitroOff && !isCameraTransition) NitrousOff();
}

void Camera_Master::NitrousOn() {
  OrbitalFollow* orbit = Orbit();
  if (!Player || FreezeCam || !orbit) return;
  // A running burst cancels the way back, so the two never pull against each other.
  isCameraEffect_OnNitroOff = false;
  float& radius = orbit->bottomOrbit.radius;
  // The distance grows only from kEffectSpeed on, by 8.75% of the gap each frame at a speed of
  // 0.175; the field of view widens at any speed.
  if (CarSpeed(Player.get()) >= kEffectSpeed) radius += (cameraMaxNitroDistance - radius) * Clamp01(CamTransitionsSpeed * 0.5f);
  if (radius >= cameraMaxNitroDistance) radius = cameraMaxNitroDistance;
  // The last step can pass the limit by less than its own size; the next frame sets it back to the
  // limit.
  if (GameplayCameraFOV < kNitroFieldOfView) GameplayCameraFOV += NitroRate();
  else GameplayCameraFOV = kNitroFieldOfView;
  SetFieldOfView(GameplayCameraFOV);
}

void Camera_Master::NitrousOff() {
  OrbitalFollow* orbit = Orbit();
  CarController* hub = HubOf(Player.get());
  if (!orbit || !hub) return;
  currentGear = hub->Gear;
  const float speed = CarSpeed(Player.get());
  float& axis = orbit->horizontalAxis.value;
  // Gears below zero take the other branch, which from kEffectSpeed on swings the orbit toward
  // -180 degrees.
  if (currentGear >= 0) {
    // After a burst the follow distance eases back in; a distance inside it eases out.
    float& radius = orbit->bottomOrbit.radius;
    if (speed >= kEffectSpeed) radius += (Car_CameraPosition.z - radius) * Clamp01(CamTransitionsSpeed * 0.5f);
    if (radius <= Car_CameraPosition.z) {
      radius = Car_CameraPosition.z;
      isCameraEffect_OnNitroOff = false;
    }
    // Narrows at half the rate at which the burst widened it.
    if (GameplayCameraFOV > InitialGameplayCameraFOV) GameplayCameraFOV -= NitroRate() * 0.5f;
    else if (GameplayCameraFOV <= InitialGameplayCameraFOV + 1.0f) GameplayCameraFOV = InitialGameplayCameraFOV;
    SetFieldOfView(GameplayCameraFOV);
    // Brings the view back round after the swing of a negative gear.
    if (speed >= kEffectSpeed && axis < 0.0f) axis += (0.0f - axis) * Clamp01(CamTransitionsSpeed);
  } else if (speed >= kEffectSpeed) {
    axis += (-180.0f - axis) * Clamp01(CamTransitionsSpeed);
  }
}

void Camera_Master::MinimapCameraStep() {
  Camera* minimap = MinimapCamera.get();
  if (!Player || !minimap) return;
  Transform* t = minimap->transform();
  // The car's own heading, not an eased one: the edge icons turn with the car's exact heading, and
  // picture and icons must agree while turning.
  const float yaw = OrbitalFollow::YawOf(*Player) + MinimapCameraRotationOffset.y;
  glm::quat rotation = Transform::Euler(glm::vec3(MinimapCameraRotationOffset.x, yaw, MinimapCameraRotationOffset.z));
  t->SetRotation(rotation);
  // The offset is turned by the same rotation, yaw included, so the camera keeps its place
  // relative to the car's heading.
  t->SetPosition(Player->transform()->position() + rotation * MinimapCameraPositionOffset);
}

}  // namespace velmora
