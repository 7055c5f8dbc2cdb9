#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "engine/spline/SplineController.h"
#include "game/cars/mechanics/Car_AiDriverReports.h"
#include "game/racing/ai/AiDriverAssists.h"

namespace velmora {

class Car;
class CarController;

// An AI car's driver: in the physics step it steers the car towards its spline controller, sampled
// every 0.1 s of the physics clock, and sets the controller's speed from the car's so that it keeps
// about 22.5 m ahead (a second of travel at lower speeds);
// a car stuck against something or with its first wheel in the air is put back behind the
// controller once it has stood for 5 s.
class Ai_AutoDrive_I : public Component, public Car_AiDriverReports {
 public:
  Ref<Car> _Car;
  bool AutoDrive = false;
  Ref<GameObject> AutoDriveArrow;
  Ref<SplineController> splineController;
  float DistanceFactor = 22.5f;
  float BrakeAlertDistanceFactor = 135;
  float CornersBrakeAlertDistanceFactor = 15;
  int BrakeAlertIndx = 0;
  float DistanceFactorDebug = 0, CornersDistanceFactorDebug = 0;
  float MaxSteeringAngle = 0;
  float LockedSteeringAngle = 0;
  bool Setup = false;
  int newLookingTargetIndx = 0;
  float SteeringAxis = 0;
  glm::vec3 ArrowRotation{0.0f};
  bool SplineObjectActive = false;
  bool HitSmoething = false;
  float ResetCarTime = 5;
  bool ResetCarNow = false;
  bool TriggerResetCar = false;
  int TriggerResetCarIndx = 0;
  // Times the car was put back on its line.
  int Resets = 0;
  VELMORA_FIELDS(Ai_AutoDrive_I, AutoDrive, AutoDriveArrow, splineController, DistanceFactor,
                 BrakeAlertDistanceFactor, CornersBrakeAlertDistanceFactor, BrakeAlertIndx, DistanceFactorDebug,
                 CornersDistanceFactorDebug, MaxSteeringAngle, LockedSteeringAngle, Setup, newLookingTargetIndx,
                 SteeringAxis, ArrowRotation, SplineObjectActive, HitSmoething, ResetCarTime, ResetCarNow,
                 TriggerResetCar, TriggerResetCarIndx, Resets)

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Car_Contact(bool touching) override;

  // The steering axis for a target at yaw degrees (0..360, clockwise from straight ahead): in
  // proportion to the angle on either side, full at the locked angle; exactly behind keeps the
  // last axis.
  static float SteeringFor(float yaw, float lockedAngle, float previous);
  // The controller's speed in m/s for the car's speed in km/h and the gap in metres.
  static float ControllerSpeedFor(float carKmh, float gap, float distanceFactor);
  // The gap the controller keeps ahead: DistanceFactor, but a second of travel (10 m at least)
  // below that: 22.5 m ahead the target lies round a town corner, and the car cut off its inside.
  static float LeadFor(float carKmh, float distanceFactor);

  // Puts a car at rest 10 m behind and 1 m above a controller, facing along it.
  static void PutBehind(Car& car, SplineController& controller);

  // Where the car steers to, in world space.
  glm::vec3 LookTarget() const;

 private:
  void Setup_AiAdvance_AutoDrive_Car();
  void Ai_AutoDrive_Manager();
  void Ai_AutoDrive_ResetCar();
  void SteeringLaw();
  void ControllerSpeed();
  void AlertFlags();
  void PutBackOnLine();
  CarController* Hub() const;

  bool firstEnable_ = true;
  bool hasLookTarget_ = false;
  glm::vec3 lookTargetLocal_{0.0f};  // in the controller's parent's frame
  double lookTargetDue_ = 0;          // on the physics clock
  int resetGeneration_ = 0;
  AiDriverAssists assists_;
};

}  // namespace velmora
