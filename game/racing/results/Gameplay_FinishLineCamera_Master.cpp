/*
 * Runs the end-of-race shot: a camera container is parented to the player's car ahead of time,
 * switched on by a trigger with a brief slow motion, and the car is then braked to a halt.
 * Requests arrive as flags that Update polls, and timers started by the trigger raise the later
 * ones. The container request has to be served before the trigger, because it stores the Player
 * that the damping and braking steps use.
 */
#include "game/racing/results/Gameplay_FinishLineCamera_Master.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/physics/CarController.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_FinishLineCamera_Master);

namespace {

const glm::vec3 kRidePosition(-1.775f, 0.575f, -5.25f);
const glm::vec3 kRideAngles(0.0f, 13.5f, 7.5f);

}  // namespace

void Gameplay_FinishLineCamera_Master::Awake() {
  if (!instance) instance = this;
}

void Gameplay_FinishLineCamera_Master::Start() {
  Invoke(kSetupDelay, [this] { SetupCameraNow = true; });
}

void Gameplay_FinishLineCamera_Master::Update() { FLCM_SetupCamera(); }

float Gameplay_FinishLineCamera_Master::SlowerScale(float scale, bool& done) {
  scale += (0.25f - scale) * 0.05f;
  done = scale >= kSlowScale;
  return done ? kSlowScale : scale;
}

void Gameplay_FinishLineCamera_Master::FLCM_SetupCamera() {
  if (SetupCameraNow) {
    FinishLine_VirtualCamera = FinishLine_CameraContainer ? FinishLine_CameraContainer->GetComponentInChildren<VirtualCamera>(true) : nullptr;
    SetupCameraNow = false;
  }
  if (SetupFinishLineCameraContainerNow) {
    Player = Gameplay_Master::instance ? Gameplay_Master::instance->Player : nullptr;
    if (Player && FinishLine_CameraContainer) {
      Transform* t = FinishLine_CameraContainer->transform();
      t->SetParent(Player->transform(), false);
      t->SetLocalPosition(kRidePosition);
      t->SetLocalEulerAngles(kRideAngles);
    }
    SetupFinishLineCameraContainerNow = false;
  }
  Trigger();
  StopCar();
  if (ReduceTimeScaleNow) {
    bool done = false;
    Time::SetTimeScale(SlowerScale(Time::timeScale(), done));
    if (done) ReduceTimeScaleNow = false;
  }
  if (ResetCameraNow) {
    if (FinishLine_CameraContainer)
      FinishLine_CameraContainer->transform()->SetParent(
          FinishLine_CameraContainerParent ? FinishLine_CameraContainerParent->transform() : nullptr, false);
    if (VirtualCamera* v = FinishLine_VirtualCamera.get()) v->follow = nullptr;
    ResetCameraNow = false;
  }
}

void Gameplay_FinishLineCamera_Master::Trigger() {
  // The trigger flag stays raised for the whole sequence, so SetupCameraIndx is what keeps the
  // timers from being scheduled again each frame. StopCar clears both.
  if (!Trigger_FinishLine_CameraNow || SetupCameraIndx != 0) return;
  SetupCameraIndx = 1;
  if (auto* assistant = Player ? Player->GetComponent<Car_BrakeAssistant>() : nullptr) assistant->SetEnabled(false);
  SetActive(FinishLine_CameraContainer, true);
  Invoke(kSlowDelay, [this] { ReduceTimeScaleNow = true; });
  Invoke(kBackToTimeDelay, [this] {
    // The slow-down request is dropped first, or the next Update could pull the restored time
    // scale down again.
    ReduceTimeScaleNow = false;
    Time::SetTimeScale(1.0f);
  });
  Invoke(kDampingDelay, [this] {
    if (RigidBody* body = Player ? Player->GetComponent<RigidBody>() : nullptr) body->drag = kCarDamping;
  });
  Invoke(kStopDelay, [this] { stopPlayerCar = true; });
}

// The car brakes under the game's hand until it is slow enough, then the handbrake holds it.
void Gameplay_FinishLineCamera_Master::StopCar() {
  if (!stopPlayerCar) return;
  CarController* hub = Player ? Player->GetComponent<CarController>() : nullptr;
  // Without a controller there is nothing to brake, so the sequence is closed here and a later
  // trigger can start afresh.
  if (!hub) {
    stopPlayerCar = Trigger_FinishLine_CameraNow = false;
    SetupCameraIndx = 0;
    return;
  }
  hub->AiInput = true;
  hub->_ThrottleAndBrakeAxis = hub->_ThrottleAxis = hub->_SteerAxis = 0;
  // Braking repeats every frame while Speed is 5 or more. Below that the handbrake takes over and
  // the sequence ends, with AiInput left on.
  if (hub->Speed < kStoppedSpeed) {
    hub->_BrakeAxis = 0;
    hub->_HandbrakeAxis = 1;
    SetupCameraIndx = 0;
    Trigger_FinishLine_CameraNow = stopPlayerCar = false;
  } else {
    hub->_BrakeAxis = 1;
    hub->_ThrottleAndBrakeAxis = -1;
  }
}

}  // namespace velmora
