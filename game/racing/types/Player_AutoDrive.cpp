/*
 * Steers the car by its angle to a guide object and sets the guide's speed in return. A Setup
 * request creates the arrow, prepares the car's controller and derives the locked angle. Update
 * then repeats both steps for as long as a guide is assigned.
 */
#include "game/racing/types/Player_AutoDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"

namespace velmora {

VELMORA_COMPONENT(Player_AutoDrive);

float Player_AutoDrive::SteeringFor(float yaw, float lockedAngle, float last) {
  // Without a positive locked angle, as when the object has no Car, the last steering stays and
  // nothing is divided by zero.
  if (yaw == 180.0f || !(lockedAngle > 0.0f)) return last;
  // With a locked angle of 16, yaw 8 gives 0.5 and yaw 352 gives -8 / 16 = -0.5.
  const float steer = yaw < 180.0f ? yaw / lockedAngle : (yaw - 360.0f) / lockedAngle;
  return std::clamp(steer, -1.0f, 1.0f);
}

float Player_AutoDrive::GuideSpeed(float carSpeed, float distance, float distanceFactor) {
  // A car at 99 km/h covers 27.5 m/s: the guide leads at 99 / 3.3 = 30, and beyond the limit it
  // drops to 24.75, so the car catches up.
  return distance > distanceFactor ? carSpeed * kWaitingPace : carSpeed / kLeadingDivisor;
}

void Player_AutoDrive::Start() {
  DistanceFactor = kDistanceFactor;
  BrakeAlertDistanceFactor = kBrakeAlertDistanceFactor;
}

void Player_AutoDrive::OnDestroy() {
  // The arrow is an object of its own, so removing just this component would leave it under the
  // car.
  if (AutoDriveArrow) Destroy(AutoDriveArrow.get());
}

void Player_AutoDrive::SetupStep() {
  if (!Setup) return;
  if (!AutoDriveArrow) {
    GameObject* arrow = GameObject::Create("AutoDriveArrow");
    arrow->transform()->SetParent(transform(), false);
    arrow->transform()->SetLocalPosition(glm::vec3(0.0f));
    AutoDriveArrow = arrow;
  }
  CarController* hub = gameObject()->GetComponent<CarController>();
  if (hub) {
    hub->isDragRaceMode = true;
    hub->_HandbrakeAxis = 0;
  }
  const Car* car = gameObject()->GetComponent<Car>();
  MaxSteeringAngle = car ? car->wheelsFront.maxSteer : 0.0f;
  LockedSteeringAngle = MaxSteeringAngle / kLockShare;
  AutoDrive = true;
  SplineObjectActive = true;
  Setup = false;
}

void Player_AutoDrive::Update() {
  SetupStep();
  SplineController* guide = splineController.get();
  if (!guide) return;
  CarController* hub = gameObject()->GetComponent<CarController>();
  const glm::vec3 at = guide->transform()->position();
  if (AutoDrive && AutoDriveArrow) {
    const glm::vec3 local = transform()->InverseTransformPoint(at);
    float yaw = glm::degrees(std::atan2(local.x, local.z));
    // atan2 gives -180 to 180, but SteeringFor expects the left side as 180 to 360.
    if (yaw < 0.0f) yaw += 360.0f;
    ArrowRotation = glm::vec3(0.0f, yaw, 0.0f);
    AutoDriveArrow->transform()->SetLocalRotation(glm::quat(glm::radians(ArrowRotation)));
    SteeringAxis = SteeringFor(yaw, LockedSteeringAngle, SteeringAxis);
    if (hub) hub->_SteerAxis = SteeringAxis;
  }
  if (SplineObjectActive && hub)
    guide->speed = GuideSpeed(static_cast<float>(hub->Speed), glm::distance(transform()->position(), at), DistanceFactor);
}

}  // namespace velmora
