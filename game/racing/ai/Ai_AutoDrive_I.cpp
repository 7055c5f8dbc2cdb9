#include "game/racing/ai/Ai_AutoDrive_I.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarWheel.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/Ai_New_Brakes.h"
#include "game/racing/ai/Ai_Steering_Handler.h"

namespace velmora {

VELMORA_COMPONENT(Ai_AutoDrive_I);

namespace {
constexpr float kLookTargetRefresh = 0.1f;
constexpr float kStandingKmh = 2.0f;
constexpr float kLeadSeconds = 1.0f, kShortestLead = 10.0f;
// Full axis at this share of the lock: with the speed assist off, a bend's few degrees to the
// target then turn the wheels about as much as arcing onto a target 22.5 m ahead asks.
constexpr float kLockedShare = 1.8f;
// Behind and above the controller, facing along it.
const glm::vec3 kResetOffset{0.0f, 1.0f, -10.0f};
}  // namespace

float Ai_AutoDrive_I::SteeringFor(float yaw, float lockedAngle, float previous) {
  if (yaw == 180.0f || !(lockedAngle > 0.0f)) return previous;
  // Left of ahead reads 180..360: measured as a negative angle, so that a target a little to the
  // left steers a little to the left rather than at full lock.
  const float angle = yaw < 180.0f ? yaw : yaw - 360.0f;
  return angle / lockedAngle;
}

float Ai_AutoDrive_I::ControllerSpeedFor(float carKmh, float gap, float distanceFactor) {
  return gap > distanceFactor ? carKmh / 4.3f : carKmh / 3.475f;
}

float Ai_AutoDrive_I::LeadFor(float carKmh, float distanceFactor) {
  return std::clamp(carKmh / 3.6f * kLeadSeconds, std::min(kShortestLead, distanceFactor), distanceFactor);
}

void Ai_AutoDrive_I::OnEnable() {
  if (!firstEnable_) return;
  firstEnable_ = false;
  DistanceFactor = 22.5f;
  BrakeAlertDistanceFactor = 135;
  CornersBrakeAlertDistanceFactor = 15;
  if (GameObject* arrow = AutoDriveArrow.get())
    if (auto* mesh = arrow->GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
  _Car = gameObject()->GetComponentInParent<Car>();
}

void Ai_AutoDrive_I::FixedUpdate() {
  Setup_AiAdvance_AutoDrive_Car();
  Ai_AutoDrive_Manager();
  Ai_AutoDrive_ResetCar();
}

void Ai_AutoDrive_I::OnDisable() { assists_.HandBack(_Car.get(), Hub()); }

void Ai_AutoDrive_I::Car_Contact(bool touching) {
  HitSmoething = touching;
  TriggerResetCar = touching;
}

CarController* Ai_AutoDrive_I::Hub() const {
  Car* car = _Car.get();
  return car ? car->gameObject()->GetComponent<CarController>() : nullptr;
}

void Ai_AutoDrive_I::Setup_AiAdvance_AutoDrive_Car() {
  if (!Setup) return;
  Car* car = _Car.get();
  CarController* hub = Hub();
  if (!car || !hub) return;
  hub->AiInput = true;
  hub->_ThrottleAxis = 1;
  assists_.Hold(*car, *hub, true);
  MaxSteeringAngle = car->wheelsFront.maxSteer;
  LockedSteeringAngle = MaxSteeringAngle / kLockedShare;
  hasLookTarget_ = false;
  AutoDrive = true;
  SplineObjectActive = true;
  Invoke(1.0f, [this] {
    if (auto* handler = gameObject()->GetComponent<Ai_Steering_Handler>()) handler->SetEnabled(true);
  });
  Setup = false;
}

glm::vec3 Ai_AutoDrive_I::LookTarget() const {
  SplineController* controller = splineController.get();
  if (!controller) return transform()->position();
  Transform* parent = controller->transform()->parent();
  if (!hasLookTarget_) return controller->transform()->position();
  return parent ? parent->TransformPoint(lookTargetLocal_) : lookTargetLocal_;
}

void Ai_AutoDrive_I::Ai_AutoDrive_Manager() {
  if (!splineController) return;
  if (AutoDrive) SteeringLaw();
  if (SplineObjectActive) {
    ControllerSpeed();
    AlertFlags();
  }
}

void Ai_AutoDrive_I::SteeringLaw() {
  SplineController* controller = splineController.get();
  GameObject* arrow = AutoDriveArrow.get();
  float yaw = ArrowRotation.y;
  if (controller && arrow) {
    // The refresh is timed on the physics clock: a timed step would wait for the end of the
    // frame, and in slow frames the car would chase a target it has nearly reached.
    if (newLookingTargetIndx == 1 && Time::fixedTime() + 1e-6 >= lookTargetDue_) {
      Transform* parent = controller->transform()->parent();
      const glm::vec3 at = controller->transform()->position();
      lookTargetLocal_ = parent ? parent->InverseTransformPoint(at) : at;
      hasLookTarget_ = true;
      newLookingTargetIndx = 0;
    }
    arrow->transform()->LookAt(LookTarget());
    if (newLookingTargetIndx == 0) {
      newLookingTargetIndx = 1;
      lookTargetDue_ = Time::fixedTime() + kLookTargetRefresh;
    }
    ArrowRotation = arrow->transform()->localEulerAngles();
    yaw = ArrowRotation.y;
  }
  SteeringAxis = SteeringFor(yaw, LockedSteeringAngle, SteeringAxis);
  if (CarController* hub = Hub()) hub->_SteerAxis = SteeringAxis;
}

void Ai_AutoDrive_I::ControllerSpeed() {
  SplineController* controller = splineController.get();
  CarController* hub = Hub();
  if (!controller || !hub) return;
  DistanceFactorDebug = glm::distance(transform()->position(), controller->transform()->position());
  const float kmh = static_cast<float>(hub->Speed);
  controller->speed = ControllerSpeedFor(kmh, DistanceFactorDebug, LeadFor(kmh, DistanceFactor));
}

// Status for inspection only: the braking reads neither flag.
void Ai_AutoDrive_I::AlertFlags() {
  SplineController* controller = splineController.get();
  auto* brakes = gameObject()->GetComponent<Ai_New_Brakes>();
  if (!controller || !brakes) return;
  CornersDistanceFactorDebug = glm::distance(transform()->position(), controller->transform()->position());
  if (DistanceFactorDebug > BrakeAlertDistanceFactor && BrakeAlertIndx == 0) {
    brakes->is_BrakeAlert = true;
    Invoke(0.25f, [brakes = Ref<Ai_New_Brakes>(brakes)] {
      if (brakes) brakes->is_BrakeAlert = false;
    });
    Invoke(1.5f, [this] { BrakeAlertIndx = 0; });
    BrakeAlertIndx = 1;
  }
  brakes->is_CornerBrakeAlert = CornersDistanceFactorDebug > CornersBrakeAlertDistanceFactor;
}

void Ai_AutoDrive_I::Ai_AutoDrive_ResetCar() {
  auto startDelay = [this] {
    Invoke(ResetCarTime, [this, generation = resetGeneration_] {
      if (generation == resetGeneration_) ResetCarNow = true;
    });
  };
  if (TriggerResetCar && TriggerResetCarIndx == 0) {
    startDelay();
    TriggerResetCarIndx = 1;
  }
  TriggerResetCar = false;
  Car* car = _Car.get();
  if (HitSmoething && ResetCarNow && car && car->Speed <= kStandingKmh) {
    PutBackOnLine();
    HitSmoething = false;
  }
  ResetCarNow = false;
  TriggerResetCarIndx = 0;
  if (car && !car->wheels.empty()) {
    if (!car->wheels[0]->onGround) {
      HitSmoething = true;
      startDelay();
    } else {
      HitSmoething = false;
    }
  }
}

// A car put back with the speed it had would carry a spin or a fall on into its new place.
void Ai_AutoDrive_I::PutBehind(Car& car, SplineController& controller) {
  Transform* c = controller.transform();
  const glm::vec3 at = c->TransformPoint(kResetOffset / c->lossyScale());
  const glm::quat facing = c->rotation();
  if (RigidBody* body = car.rigidbody.get()) {
    body->SetPosition(at);
    body->SetRotation(facing);
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
  car.transform()->SetPositionAndRotation(at, facing);
}

// The delays started before are void: a car put back is given its full time again before the
// next reset, instead of being put back in every step while it settles.
void Ai_AutoDrive_I::PutBackOnLine() {
  Car* car = _Car.get();
  SplineController* controller = splineController.get();
  if (!car || !controller) return;
  PutBehind(*car, *controller);
  ++resetGeneration_;
  ++Resets;
}

}  // namespace velmora
