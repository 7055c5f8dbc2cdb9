#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/spline/SplineController.h"

namespace velmora {

// A lane keeper added to a car at run time: it steers the car toward a guide that runs along a
// lane's spline, and paces the guide to the car so that it waits when the car falls behind.
class Player_AutoDrive : public Component {
 public:
  static constexpr float kDistanceFactor = 22.5f, kBrakeAlertDistanceFactor = 35.0f;
  static constexpr float kLockShare = 2.5f;            // the pointer angle of full lock: max steer / 2.5
  static constexpr float kWaitingPace = 0.25f, kLeadingDivisor = 3.3f;

  bool AutoDrive = false;
  Ref<GameObject> AutoDriveArrow;
  Ref<SplineController> splineController;
  float DistanceFactor = kDistanceFactor;
  float MaxSteeringAngle = 0, LockedSteeringAngle = 0;
  bool Setup = false;
  float SteeringAxis = 0;
  glm::vec3 ArrowRotation{0.0f};
  bool SplineObjectActive = false;
  float BrakeAlertDistanceFactor = kBrakeAlertDistanceFactor;
  int BrakeAlertIndx = 0;
  VELMORA_FIELDS(Player_AutoDrive, AutoDrive, DistanceFactor, MaxSteeringAngle, LockedSteeringAngle, Setup,
                 SteeringAxis, SplineObjectActive)

  // The steering for the pointer's yaw (0..360, 0 straight ahead): right below 180 and left
  // above it, both in proportion to the locked angle and held to full lock; at exactly 180 the
  // last value stays.
  static float SteeringFor(float yaw, float lockedAngle, float last);
  // The guide's speed (m/s) for the car's speed read-out (km/h) and its distance to the guide.
  static float GuideSpeed(float carSpeed, float distance, float distanceFactor);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetupStep();
};

}  // namespace velmora
