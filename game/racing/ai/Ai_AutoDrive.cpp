#include "game/racing/ai/Ai_AutoDrive.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/physics/CarWheel.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/AiAdvance_Steering_Manager.h"
#include "game/racing/ai/Ai_Brakes.h"
#include "game/racing/ai/Ai_Old_Brakes.h"

namespace velmora {

VELMORA_COMPONENT(Ai_AutoDrive);

namespace {
constexpr float kStandingKmh = 2.0f;
constexpr float kAlertHold = 1.0f;
constexpr float kSteerGain = 1.5f;
}  // namespace

// A target past 45 degrees on the right once gave 1 - yaw / 45, steering left away from it, and
// every target on the left gave a hard lock far beyond the axis: a driver turns towards the
// target on either side, at full lock once it lies wide.
float Ai_AutoDrive::SteeringFor(float yaw) {
  const float angle = yaw < 180.0f ? yaw : yaw - 360.0f;
  return std::clamp(angle / 45.0f, -1.0f, 1.0f);
}

float Ai_AutoDrive::ControllerSpeedFor(int carKmh, float gap, float distanceFactor) {
  return static_cast<float>(carKmh) / (gap > distanceFactor ? 4.5f : 3.15f);
}

// A controller handed over after the set-up is followed all the same.
void Ai_AutoDrive::Update() {
  SetUp();
  if (SplineController* c = splineController.get(); c && !splineControllerObject) splineControllerObject = c->gameObject();
  if (!hub_) return;
  if (AutoDrive) Steer();
  PaceController();
  ResetWhenStuck();
}

void Ai_AutoDrive::OnDisable() { assists_.HandBack(car_, hub_); }

void Ai_AutoDrive::Stop() {
  GameObject* o = gameObject();
  if (auto* c = o->GetComponent<Ai_Brakes>()) c->SetEnabled(false);
  if (auto* c = o->GetComponent<Ai_Old_Brakes>()) c->SetEnabled(false);
  if (auto* c = o->GetComponent<AiAdvance_Steering_Manager>()) c->SetEnabled(false);
  if (auto* hub = o->GetComponent<CarController>()) {
    hub->_SteerAxis = 0;
    hub->SetAiPedals(0, 1);
  }
  SetEnabled(false);
}

void Ai_AutoDrive::SetUp() {
  if (!Setup) return;
  GameObject* o = gameObject();
  hub_ = o->GetComponent<CarController>();
  car_ = o->GetComponent<Car>();
  brakes_ = o->GetComponent<Ai_Brakes>();
  if (!hub_ || !car_) return;
  hub_->AiInput = true;
  hub_->_ThrottleAxis = 1;
  MaxSteeringAngle = car_->wheelsFront.maxSteer;
  LockedSteeringAngle = MaxSteeringAngle / 2.5f;
  Setup = false;
  AutoDrive = true;
  SplineObjectActive = true;
}

void Ai_AutoDrive::Steer() {
  GameObject* arrow = AutoDriveArrow.get();
  GameObject* target = splineControllerObject.get();
  if (arrow && target) {
    arrow->transform()->LookAt(target->transform()->position());
    ArrowRotation = arrow->transform()->localEulerAngles();
    ArrowRotationValue = ArrowRotation.y;
  }
  SteeringAxis = SteeringFor(ArrowRotationValue);
  // Held here rather than at the set-up, which comes before the car's own tuning is applied.
  assists_.Hold(*car_, *hub_, false);
  hub_->_SteerAxis = kSteerGain * SteeringAxis;
}

void Ai_AutoDrive::PaceController() {
  SplineController* controller = splineController.get();
  if (!SplineObjectActive || !controller) return;
  const float gap = glm::distance(transform()->position(), controller->transform()->position());
  controller->speed = ControllerSpeedFor(hub_->Speed, gap, DistanceFactor);
  if (!brakes_) return;
  if (gap > BrakeAlertDistanceFactor) {
    brakes_->is_BrakeAlert = true;
    Invoke(kAlertHold, [this, generation = ++alertGeneration_] {
      if (generation == alertGeneration_ && brakes_) brakes_->is_BrakeAlert = false;
    });
  } else {
    brakes_->is_BrakeAlert = false;
  }
}

void Ai_AutoDrive::Activate_ResetCar() {
  Invoke(ResetCarTime, [this, generation = resetGeneration_] {
    if (generation == resetGeneration_) ResetCar = true;
  });
}

void Ai_AutoDrive::ResetWhenStuck() {
  SplineController* controller = splineController.get();
  if (HitSmoething && ResetCar && car_->Speed <= kStandingKmh && controller) {
    Ai_AutoDrive_I::PutBehind(*car_, *controller);
    ++resetGeneration_;
    ++Resets;
    HitSmoething = false;
  }
  ResetCar = false;
  if (car_->wheels.empty()) return;
  if (!car_->wheels[0]->onGround) {
    HitSmoething = true;
    Activate_ResetCar();
  } else {
    HitSmoething = false;
  }
}

// Logged once as a contact starts: one line per frame of a long scrape would flood the log.
void Ai_AutoDrive::Car_Contact(bool touching) {
  HitSmoething = touching;
  if (touching && !touching_) {
    Activate_ResetCar();
    Log::Info("HitSmoething");
  }
  touching_ = touching;
}

}  // namespace velmora
