/*
 * Keeps a runner on the race's spline in step with the player's car and turns the runner's place
 * into race progress. Start finds the runner and the spline. Each Update first drives the runner,
 * then handles a requested respawn in two steps: StopRunner puts the runner back at PositionZ and
 * asks for a fade, and 1.25 s later PlacePlayer stands the car behind it. The steps pass control
 * through the StopForMissed_WayPoint and CheckForMissed_WayPoint flags, and nothing runs while
 * SplineInfoActive is false.
 */
#include "game/racing/progress/SplineInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/progress/ProgressSplineController.h"
#include "game/racing/progress/SpawnCornerArrows.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(SplineInfo);

namespace {

GameObject* MapPlayer() { return Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr; }

CarController* ControllerOf(GameObject* car) { return car ? car->GetComponentInChildren<CarController>(true) : nullptr; }

}  // namespace

// The newest race's spline takes over from one a race left behind.
void SplineInfo::Awake() {
  if (SplineInfo* old = instance.get(); old && old != this) Destroy(old);
  instance = this;
}

void SplineInfo::Start() {
  ProgressSplineController* runner = transform()->root()->gameObject()->GetComponentInChildren<ProgressSplineController>(true);
  _Progress_SplineController = runner ? runner->gameObject()->GetComponent<SplineController>() : nullptr;
  _ProgressSpline = gameObject()->GetComponent<Spline>();
  if (!gameObject()->GetComponent<SpawnCornerArrows>()) {
    auto* arrows = gameObject()->AddComponent<SpawnCornerArrows>();
    if (runner) arrows->PlayerProgressObject = runner->gameObject();
  }
  if (SplineController* c = _Progress_SplineController.get()) c->spline = _ProgressSpline;
  // Measured once here, so Progress relies on the spline keeping its length afterwards; without a
  // spline it stays 0.
  SplineDistance = _ProgressSpline ? _ProgressSpline->length() : 0.0f;
  // These three assignments replace whatever values the fields held before Start.
  _MaxDistanceFromSplineControllerToStop = 75;
  SplineSpeed = 3.55f;
  _ProgressSplineController_MaxDistanceToStop = 50;
}

void SplineInfo::Update() {
  if (!SplineInfoActive) return;
  RunnerDrive();
  StopRunner();
  PlacePlayer();
}

float SplineInfo::RestartAt(float distance) const {
  return _ProgressSpline ? _ProgressSpline->Wrap(distance) : 0.0f;
}

void SplineInfo::RunnerDrive() {
  SplineController* runner = _Progress_SplineController.get();
  // While a respawn is pending the runner must not be driven, or the speed StopRunner set to 0
  // would be overwritten.
  if (StopForMissed_WayPoint || !runner) return;
  GameObject* car = MapPlayer();
  const bool near = car && glm::distance(car->transform()->position(), runner->transform()->position()) <=
                               _ProgressSplineController_MaxDistanceToStop;
  // With the car missing or more than 50 m away the runner waits, and Progress keeps its last
  // value.
  if (!near) {
    runner->speed = 0;
    return;
  }
  const CarController* controller = ControllerOf(car);
  // A read-out of 71 over 3.55 gives the runner a speed of 20.
  runner->speed = controller ? static_cast<float>(controller->Speed) / SplineSpeed : 0.0f;
  SplineControllerPosition = runner->position;
  // At 300 m of a 1200 m spline this is 0.25; a zero length gives 0 instead of a division by zero.
  Progress = SplineDistance > 0.0f ? SplineControllerPosition / SplineDistance : 0.0f;
  // Rearms StopRunner once the respawn is over and the car is near the runner again.
  if (StopForMissed_WayPointIndx == 1) StopForMissed_WayPointIndx = 0;
}

void SplineInfo::StopRunner() {
  // The index lets one request stop the runner once, though the flag stays set over many frames.
  if (!StopForMissed_WayPoint || StopForMissed_WayPointIndx != 0) return;
  if (SplineController* runner = _Progress_SplineController.get()) {
    runner->speed = 0;
    runner->position = RestartAt(static_cast<float>(PositionZ));
    runner->Place();
  }
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
  Invoke(1.25f, [this] { CheckForMissed_WayPoint = true; });
  StopForMissed_WayPointIndx = 1;
}

// The car stands 15 m behind the runner, facing along the spline, and comes to rest there.
void SplineInfo::PlacePlayer() {
  if (!CheckForMissed_WayPoint || !StopForMissed_WayPoint) return;
  GameObject* car = MapPlayer();
  SplineController* runner = _Progress_SplineController.get();
  if (car && runner) {
    RigidBody* body = car->GetComponent<RigidBody>();
    CarController* controller = ControllerOf(car);
    if (body) body->isKinematic = true;
    if (controller) {
      controller->AiInput = true;
      controller->_ThrottleAxis = 0;
      controller->_HandbrakeAxis = 1;
    }
    // Hanging the car under the runner for a moment lets its place be given in the runner's own
    // axes; the old parent is then restored with the world pose kept.
    Transform* previous = car->transform()->parent();
    car->transform()->SetParent(runner->transform(), false);
    car->transform()->SetLocalPosition({0.0f, kRespawnAbove, -kRespawnBehind});
    car->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    car->transform()->SetParent(previous, true);
    if (body) {
      body->isKinematic = false;
      // Set after the body is dynamic again, so the car does not carry its old speed into the new
      // place.
      body->SetVelocity(glm::vec3(0.0f));
    }
    if (controller) controller->AiInput = false;
  }
  auto resetWatch = [] {
    if (ProgressSplineController* watch = ProgressSplineController::instance.get()) {
      watch->RespawnStage_MissedWayPoint = false;
      watch->CheckPlayerDistanceFromSplineInfoObjectIndx = 0;
      watch->HideWarning();
    }
  };
  resetWatch();
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->WaitFadeOut = true;
  // The second reset clears warning state raised again during the second after the respawn.
  Invoke(1.0f, [this, resetWatch] {
    resetWatch();
    CheckForMissed_WayPoint = false;
  });
  CheckForMissed_WayPoint = false;
  StopForMissed_WayPoint = false;
}

}  // namespace velmora
