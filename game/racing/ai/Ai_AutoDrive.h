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

class Ai_Brakes;
class Car;
class CarController;

// The older driver, every frame: steers straight at the live spline controller, paces the
// controller from the car's speed, alerts its braking while the controller runs too far ahead,
// and puts a car that stood stuck or in the air for ResetCarTime back behind the controller.
class Ai_AutoDrive : public Component, public Car_AiDriverReports {
 public:
  bool AutoDrive = false;
  bool SplineObjectActive = false;
  bool Setup = false;
  Ref<GameObject> AutoDriveArrow;
  Ref<SplineController> splineController;
  Ref<GameObject> splineControllerObject;
  float DistanceFactor = 22.5f;
  float BrakeAlertDistanceFactor = 135;
  float MaxSteeringAngle = 0;
  float LockedSteeringAngle = 0;
  float SteeringAxis = 0;
  glm::vec3 ArrowRotation{0.0f};
  float ArrowRotationValue = 0;
  bool HitSmoething = false;
  bool ResetCar = false;
  float ResetCarTime = 5;
  // Times the car was put back behind its controller.
  int Resets = 0;
  VELMORA_FIELDS(Ai_AutoDrive, AutoDrive, SplineObjectActive, Setup, AutoDriveArrow, splineController,
                 splineControllerObject, DistanceFactor, BrakeAlertDistanceFactor, MaxSteeringAngle,
                 LockedSteeringAngle, SteeringAxis, ArrowRotation, ArrowRotationValue, HitSmoething, ResetCar,
                 ResetCarTime, Resets)

  void Update() override;
  void OnDisable() override;
  void Car_Contact(bool touching) override;
  // Ends the driving for good: the driver, its braking and its fan let go, and the car brakes.
  void Stop();

  // The steering axis for a target at yaw degrees (0..360, clockwise from straight ahead): in
  // proportion up to 45 degrees on either side, full lock beyond.
  static float SteeringFor(float yaw);
  // The controller's speed in m/s for the car's speed in km/h and the gap in metres.
  static float ControllerSpeedFor(int carKmh, float gap, float distanceFactor);

 private:
  void SetUp();
  void Steer();
  void PaceController();
  void ResetWhenStuck();
  void Activate_ResetCar();

  CarController* hub_ = nullptr;
  Car* car_ = nullptr;
  Ai_Brakes* brakes_ = nullptr;
  bool touching_ = false;
  AiDriverAssists assists_;
  // Delays started before a put-back, and alert releases before the last far frame, are void.
  int resetGeneration_ = 0, alertGeneration_ = 0;
};

}  // namespace velmora
