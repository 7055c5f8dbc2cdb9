/*
 * Turns a car into its drift build in stages linked by flags and delayed calls. A request that
 * passes the range check first switches the configuration and stores the Car and CarController
 * references, and a later call writes the record through those references. That write raises a
 * flag, and Update then gathers the wheel parts and shifts them sideways. The order matters
 * because the second stage does nothing unless the first has stored both references.
 */
#include "game/cars/profiles/DriftingCar_PerformanceData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/configs/CarConfiguration.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/TuningRanges.h"
#include "game/cars/profiles/TuningSteps.h"
#include "game/cars/body/LeftWheelComponent.h"
#include "game/cars/body/RightWheelComponent.h"

namespace velmora {

VELMORA_COMPONENT(DriftingCar_PerformanceData);

void DriftingCar_PerformanceData::Update() {
  RequestStep();
  WheelOffsetStep();
}

void DriftingCar_PerformanceData::RequestStep() {
  if (!SetupDriftCarPerformanceNow) return;
  // Cleared before the check, so a record that fails is refused once instead of being checked
  // again every frame, and neither stage is scheduled.
  SetupDriftCarPerformanceNow = false;
  if (!TuningRanges::Check(driftPerformanceProfile, Car_Profile::LabelOf(gameObject()), "DriftPerformanceProfile"))
    return;
  Invoke(0.35f, [this] { Re_SetupDriftCarConfiguration(); });
  Invoke(1.0f, [this] { SetupDriftCarPerformance(); });
}

void DriftingCar_PerformanceData::Re_SetupDriftCarConfiguration() {
  if (auto* config = gameObject()->GetComponent<CarConfiguration>())
    config->SwitchTo("Drifting", "DriftTyreFront", "DriftTyreRear");
  auto* brakes = gameObject()->GetComponent<Car_BrakeAssistant>();
  // Taken from the base factor and not from the current one, so repeated requests do not compound:
  // a base of 0.0002 gives 0.002 each time.
  if (brakes) brakes->BrakingDragFactor = 10 * brakes->BaseBrakingDragFactor;
  if (Car_Profile* profile = gameObject()->GetComponent<Car_Profile>()) {
    profile->isRaceCar = false;
    profile->isDriftCar = true;
  }
  if (auto* nitrous = gameObject()->GetComponent<Car_Nitrous>()) nitrous->Getting_CarSpecsNow = true;
  // The class name is qualified because the member called Car hides it inside this class.
  Car = gameObject()->GetComponent<velmora::Car>();
  CarController = gameObject()->GetComponent<velmora::CarController>();
  if (brakes) brakes->isDrifting = true;
  if (auto* launch = gameObject()->GetComponent<Car_LaunchController>()) launch->SetEnabled(false);
}

void DriftingCar_PerformanceData::SetupDriftCarPerformance() {
  velmora::Car* car = Car.get();
  velmora::CarController* hub = CarController.get();
  if (!car || !hub) return;
  DriftPerformanceProfile& p = driftPerformanceProfile;
  // Done before the steps that receive the record, and it also lets Car_Profile::Drivetrain::Of,
  // which reads CarWeight, see the weight that was applied.
  p.CarWeight = p.Weight;
  TuningSteps::Weight(*gameObject(), p);
  TuningSteps::Engine(*car, p);
  car->drive = p.Drive;
  // Both shift points follow RPM and stay 750 apart: 8000 gives 6750 for shifting up and 6000 for
  // shifting down.
  car->shiftUpRPM = p.RPM - 1250;
  car->shiftDownRPM = p.RPM - 2000;
  car->CGHeight = p.CGHeight;
  car->CGRear = p.CGRearWeight;
  car->awdSplit = p.AWDSplit;
  car->inertia = glm::vec3(p.BaseInertiaX, p.BaseInertiaY, p.BaseInertiaZ);
  // Without the drift gearbox the car keeps its own ratios and final drive; the shift rate below
  // is written either way.
  if (p.useDriftGearbox) {
    car->gearRatios = p.GearRatios;
    car->finalDriveRatio = p.FinalDriveRatio;
  }
  car->shiftUpRate = p.ShiftUpRate;
  car->ovalAdjustment = p.OvalAdjustment;
  car->timeToDeClutch = p.TimeTo_DeClutch;
  car->timeToClutch = p.TimeTo_Clutch;
  car->wheelsFront.ackerman = p.Ackerman;
  car->wheelsFront.maxSteer = p.SteerAngle;
  hub->steerSpeedSens = p.SteeringSpeedSensitivity;
  hub->steerSensitivity = p.SteeringSensitivity;
  hub->steerTime = p.SteeringTime;
  hub->steerReleaseTime = p.SteeringReleaseTime;
  hub->steeringLockAssist = p.SteeringLockAssistant;
  hub->steerSpeedAssist = p.SteerSpeedAssist;
  TuningSteps::StabilityControls(*car, p);
  // Pairs an axle with its values so that both axles pass through the same assignments. The wheels
  // are held by reference, so writes reach the car although the Axle objects are temporary. The
  // values are matched by position, and as they are all floats the compiler cannot catch two that
  // are swapped.
  struct Axle {
    Wheels& w;
    float mass, radius, camber, toe, slowRebound, spring, brake, rideHeight, grip, friction;
  };
  for (const Axle& a : {Axle{car->wheelsFront, p.FrontWheelsMass, p.FrontWheelsRadius, p.FrontWheelsCambers,
                             p.FrontWheelsToe, p.FrontWheelsSlowRebound, p.RideFrontSprings, p.FrontWheelsBrakes,
                             p.RideFrontHeight, p.FrontWheelsGrip, p.FrontWheelsFriction},
                        Axle{car->wheelsRear, p.RearWheelsMass, p.RearWheelsRadius, p.RearWheelsCambers,
                             p.RearWheelsToe, p.RearWheelsSlowRebound, p.RideRearSprings, p.RearWheelsBrakes,
                             p.RideRearHeight, p.RearWheelsGrip, p.RearWheelsFriction}}) {
    a.w.mass = a.mass;
    a.w.radius = a.radius;
    a.w.camber = a.camber;
    a.w.toe = a.toe;
    a.w.slowRebound = a.slowRebound;
    a.w.springK = a.spring;
    a.w.brakeTq = a.brake;
    a.w.rideHeight = a.rideHeight;
    a.w.grip = a.grip;
    a.w.frictionTq = a.friction;
  }
  TuningSteps::Differential(*car, p);
  TuningSteps::Backfires(*car, p);
  car->handbrakePressure = p.HandbrakePressure;
  // The parts are moved by WheelOffsetStep from Update, not here.
  SetupWheelsPositionsOffsetNow = true;
}

// The shift is relative to where each part stands, so the flags must let it happen once per setup;
// a flag left raised would push the parts further out every frame.
void DriftingCar_PerformanceData::WheelOffsetStep() {
  if (SetupWheelsPositionsOffsetNow) {
    // Emptied first, because a part listed twice would be moved twice.
    rightWheelComponents.clear();
    leftWheelComponents.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<RightWheelComponent>()) rightWheelComponents.push_back(r);
    for (auto* l : gameObject()->GetComponentsInChildren<LeftWheelComponent>()) leftWheelComponents.push_back(l);
    ApplyRightWheelsPositionsOffsetNow = ApplyLeftWheelsPositionsOffsetNow = true;
    SetupWheelsPositionsOffsetNow = false;
  }
  // With an offset of 0.03, a right part at x 0.80 goes to 0.83 and a left part at -0.80 goes to
  // -0.83.
  const float offset = driftPerformanceProfile.WheelsPositionOffset;
  if (ApplyRightWheelsPositionsOffsetNow && !rightWheelComponents.empty()) {
    for (const auto& r : rightWheelComponents)
      if (r) r->transform()->SetLocalPosition(r->transform()->localPosition() + glm::vec3(offset, 0.0f, 0.0f));
    ApplyRightWheelsPositionsOffsetNow = false;
  }
  if (ApplyLeftWheelsPositionsOffsetNow && !leftWheelComponents.empty()) {
    for (const auto& l : leftWheelComponents)
      if (l) l->transform()->SetLocalPosition(l->transform()->localPosition() - glm::vec3(offset, 0.0f, 0.0f));
    ApplyLeftWheelsPositionsOffsetNow = false;
  }
}

}  // namespace velmora
