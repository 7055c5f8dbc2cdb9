/*
 * Puts a car into its stock racing setup and returns its wheel parts to their recorded positions.
 * A checked request is spread over delayed calls: the configuration switch, then the record's
 * values, the wheel reset and the copy of the active values. Delayed calls and Update hand work to
 * each other through flags, which Update polls each frame. The wheel parts' base positions are
 * recorded separately, from a flag raised in Awake, because the later reset depends on them.
 */
#include "game/cars/profiles/NewStockPerformanceData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/configs/CarConfiguration.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarAeroDynamics.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Approximately.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/TuningRanges.h"
#include "game/cars/profiles/TuningSteps.h"
#include "game/cars/body/LeftWheelComponent.h"
#include "game/cars/body/RightWheelComponent.h"
#include "game/online/Network_Master.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(NewStockPerformanceData);

void NewStockPerformanceData::Awake() {
  Get_Right_Left_WheelsComponents_Now = true;
  // isClone is read when the half second ends and not in Awake, so a car marked as a clone within
  // that time does not request its own setup. A car without a profile does.
  Invoke(0.5f, [this] {
    const Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
    if (!profile || !profile->isClone) SetupStockCarPerformanceNow = true;
  });
}

void NewStockPerformanceData::Update() {
  RequestStep();
  if (SetupTractionBehaviorNow) {
    SetupTractionBehaviors();
    // Cleared even when the call returned early, so the traction setup is tried once per request.
    SetupTractionBehaviorNow = false;
  }
  WheelPartsStep();
  ActiveValuesStep();
}

void NewStockPerformanceData::RequestStep() {
  if (!SetupStockCarPerformanceNow) return;
  // Cleared before the check, so a record out of range is refused once and schedules nothing.
  SetupStockCarPerformanceNow = false;
  if (!TuningRanges::Check(stockPerformanceProfile, Car_Profile::LabelOf(gameObject()), "StockPerformanceProfile"))
    return;
  // The constant replaces the record's own brake bias before the delayed Apply reads it.
  stockPerformanceProfile.BrakeBais = kBrakeBias;
  // In a running map session with a network master the wheel reset waits 5 seconds instead of 1,
  // and it judges the profile's drift and clone flags as they stand at that later time.
  const float w = MapSession::Running() && Network_Master::instance ? 5.0f : 1.0f;
  Invoke(0.15f, [this] { Reconfigure(); });
  Invoke(1.0f, [this] { Apply(); });
  Invoke(w, [this] { WheelReset(); });
  Invoke(1.0f, [this] { GetActivevaluesNow = true; });
}

void NewStockPerformanceData::Reconfigure() {
  auto* config = gameObject()->GetComponent<CarConfiguration>();
  // Leaving here also skips the profile, brake and nitrous changes; Apply can still write the
  // record's values.
  if (!config || !config->hasConfiguration) return;
  config->SwitchTo("Racing", "FSRFront 2", "FSRRear 2");
  Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
  auto* brakes = gameObject()->GetComponent<Car_BrakeAssistant>();
  // AI cars keep the drag factor they have, while a car without a profile is treated as not AI.
  if (brakes && (!profile || !profile->isAi)) brakes->BrakingDragFactor = 0.00025f;
  if (profile) {
    profile->isRaceCar = true;
    // Comes well before WheelReset, which skips drift cars, so a car returning from a drift build
    // gets its wheel parts put back.
    profile->isDriftCar = false;
  }
  if (auto* nitrous = gameObject()->GetComponent<Car_Nitrous>()) nitrous->Getting_CarSpecsNow = true;
  Car = gameObject()->GetComponent<velmora::Car>();
  CarController = gameObject()->GetComponent<velmora::CarController>();
  CarAeroDynamics = gameObject()->GetComponent<velmora::CarAeroDynamics>();
  if (brakes) brakes->isDrifting = false;
}

void NewStockPerformanceData::Apply() {
  // Without a configuration at the reconfiguration nothing was stored: the car's own are used.
  if (!Car) Car = gameObject()->GetComponent<velmora::Car>();
  if (!CarController) CarController = gameObject()->GetComponent<velmora::CarController>();
  // The Setup methods below use these references without testing them, so this return must come
  // first.
  if (!Car || !CarController) return;
  const StockPerformanceProfile& p = stockPerformanceProfile;
  TuningSteps::Weight(*gameObject(), p);
  SetupEngine();
  SetupInertia();
  TuningSteps::Turbo(*Car, p);
  TuningSteps::StabilityControls(*Car, p);
  SetupGearbox();
  TuningSteps::Differential(*Car, p);
  TuningSteps::Backfires(*Car, p);
  SetupBrakes();
  SetupWheels();
  SetupSteering();
}

void NewStockPerformanceData::SetupEngine() {
  const StockPerformanceProfile& p = stockPerformanceProfile;
  velmora::Car& car = *Car;
  TuningSteps::Engine(car, p);
  // The three points follow RPM and keep their order: 8000 gives 7250 for shifting up, 6850 for
  // shifting down and 6650 for the automatic clutch.
  car.shiftUpRPM = p.RPM - 750;
  car.shiftDownRPM = p.RPM - 1150;
  car.autoClutchRPM = p.RPM - 1350;
  car.drive = p.Drive;
}

void NewStockPerformanceData::SetupInertia() {
  const StockPerformanceProfile& p = stockPerformanceProfile;
  Car->CGHeight = p.CGHeight;
  Car->CGRear = p.CGRearWeight;
  Car->awdSplit = p.AWDSplit;
  Car->inertia = glm::vec3(p.InertiaX, p.InertiaY, p.InertiaZ);
  // A copy of the applied inertia stays on the component, unaffected by later changes to the car's
  // vector.
  BaseInertiaX = p.InertiaX;
  BaseInertiaY = p.InertiaY;
  BaseInertiaZ = p.InertiaZ;
}

void NewStockPerformanceData::SetupGearbox() {
  StockPerformanceProfile& p = stockPerformanceProfile;
  TuningSteps::Gearbox(*Car, p);
  Car->ovalAdjustment = p.OvalAdjustment;
  Car->clutchInertia = p.ClutchInertia;
  Car->timeToClutch = p.TimeTo_Clutch;
  Car->timeToDeClutch = p.TimeTo_DeClutch;
  // Derived from torque and written back, so that record and car agree and any stored capacity is
  // replaced: a torque of 400 gives about 600.
  p.ClutchCapacity = ClutchTorqueCapacity(p.Torque);
  Car->clutchTorqueCapacity = p.ClutchCapacity;
}

void NewStockPerformanceData::SetupBrakes() {
  const StockPerformanceProfile& p = stockPerformanceProfile;
  TuningSteps::Brakes(*Car, p);
  // Written after the shared brake step, so the per-axle torques of the record are the ones that
  // stand.
  Car->wheelsFront.brakeTq = p.FrontWheelsBrakes;
  Car->wheelsRear.brakeTq = p.RearWheelsBrakes;
}

// Values are assigned and not scaled, so applying the same record twice gives the same wheels.
void NewStockPerformanceData::SetupWheels() {
  const StockPerformanceProfile& p = stockPerformanceProfile;
  Wheels& f = Car->wheelsFront;
  Wheels& r = Car->wheelsRear;
  f.mass = p.FrontWheelsMass;
  r.mass = p.RearWheelsMass;
  f.ackerman = p.Ackerman;
  f.radius = p.FrontWheelsRadius;
  r.radius = p.RearWheelsRadius;
  f.camber = p.FrontWheelsCambers;
  r.camber = p.RearWheelsCambers;
  f.bumpTravel = p.FrontWheels_BumpTravel;
  r.bumpTravel = p.RearWheels_BumpTravel;
  f.reboundTravel = p.FrontWheels_ReboundTravel;
  r.reboundTravel = p.RearWheels_ReboundTravel;
  f.antirollK = p.RideFrontAntirollsK;
  r.antirollK = p.RideRearAntirollsK;
  f.springK = p.RideFrontSprings;
  r.springK = p.RideRearSprings;
  f.rideHeight = p.RideFrontHeight;
  r.rideHeight = p.RideRearHeight;
  f.slowBump = p.FrontSlowBump;
  f.fastBump = p.FrontFastBump;
  f.slowRebound = p.FrontSlowRebound;
  f.fastRebound = p.FrontFastRebound;
  r.slowBump = p.RearSlowBump;
  r.fastBump = p.RearFastBump;
  r.slowRebound = p.RearSlowRebound;
  r.fastRebound = p.RearFastRebound;
  f.grip = p.FrontWheelsGrip;
  r.grip = p.RearWheelsGrip;
}

// Steering is split over two components: the angle limit sits on the car's front wheels, the
// response settings on the controller.
void NewStockPerformanceData::SetupSteering() {
  const StockPerformanceProfile& p = stockPerformanceProfile;
  Car->wheelsFront.maxSteer = p.SteerAngle;
  velmora::CarController& hub = *CarController;
  hub.steerSpeedSens = p.SteeringSpeedSensitivity;
  hub.steerSensitivity = p.SteeringSensitivity;
  hub.steerTime = p.SteeringTime;
  hub.steerReleaseTime = p.SteeringReleaseTime;
  hub.steeringLockAssist = p.SteeringLockAssistant;
  hub.steerSpeedAssist = p.SteerSpeedAssist;
}

// The mean friction radius of a ring under uniform pressure: two thirds of the difference of cubes
// over the difference of squares. Radii of 0.08 and 0.14 give about 0.1127, a little beyond the
// midpoint of 0.11. The arguments may come in either order, and equal radii return 0 instead of
// dividing by zero.
float NewStockPerformanceData::MeanEffectiveRadius(float rInner, float rOuter) {
  const float ro = std::max(rInner, rOuter), ri = std::min(rInner, rOuter);
  const float den = ro * ro - ri * ri;
  if (ApproximatelyZero(den)) return 0;
  return (2.0f / 3.0f) * (ro * ro * ro - ri * ri * ri) / den;
}

// Solves torque = friction × force × radius × surfaces for the force. A torque of 600 with 0.35,
// 0.1127 and 2 surfaces needs about 7604. When friction, radius or surfaces make the divisor zero,
// no finite force is enough and the result is infinity.
float NewStockPerformanceData::RequiredNormalForce(float targetTorque, float mu, float meanRadius,
                                                   int frictionSurfaces) {
  const float den = mu * meanRadius * static_cast<float>(frictionSurfaces);
  if (ApproximatelyZero(den)) return std::numeric_limits<float>::infinity();
  return targetTorque / den;
}

// The inverse of RequiredNormalForce: a force of 7604 with the same figures gives back about 600.
// An infinite force with a zero factor would yield NaN, so the factors must not be zero.
float NewStockPerformanceData::TorqueCapacity(float mu, float normalForce, float meanRadius, int frictionSurfaces) {
  return static_cast<float>(frictionSurfaces) * (meanRadius * (normalForce * mu));
}

// Sizes the clutch for 1.5 times the given torque. The force is solved for and then turned back
// into a torque with the same friction, radius and surfaces, so these cancel and 1.5 × torque
// remains, apart from rounding.
float NewStockPerformanceData::ClutchTorqueCapacity(float torque) {
  const float r = MeanEffectiveRadius(0.08f, 0.14f);
  const float n = RequiredNormalForce(1.5f * torque, 0.35f, r, 2);
  return TorqueCapacity(0.35f, n, r, 2);
}

void NewStockPerformanceData::WheelReset() {
  const Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
  // Drift cars keep their shifted wheel parts and clones are left alone; a car without a profile
  // is still reset.
  if (profile && (profile->isDriftCar || profile->isClone)) return;
  Reset_Right_Left_WheelsComponents_Now = true;
  SetupTractionBehaviorNow = true;
}

void NewStockPerformanceData::SetupTractionBehaviors() {
  const Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
  auto* launch = gameObject()->GetComponent<Car_LaunchController>();
  // Limits the launch control changes to a player's car that has a launch controller and no drift
  // component.
  if (!Car || !profile || !profile->isPlayer || !launch || gameObject()->GetComponent<DriftingCar_PerformanceData>())
    return;
  launch->LaunchController_Disable = true;
  launch->LaunchController_Active = false;
  // The delayed calls hold a Ref and test it when they run, since the controller may be gone by
  // then.
  Ref<Car_LaunchController> handle(launch);
  Invoke(0.35f, [handle] {
    if (Car_LaunchController* c = handle.get()) c->SetEnabled(false);
  });
  if (stockPerformanceProfile.isLaunchControlEnable) {
    launch->LaunchController_Active = true;
    // Later than the 0.35 second call that disables the component; with the delays the other way
    // round it would end up disabled. An index of 1 requests ReActivate, any other Setup, and the
    // request is raised before the component is enabled.
    Invoke(1.0f, [handle] {
      Car_LaunchController* c = handle.get();
      if (!c) return;
      (c->SetupIndx == 1 ? c->ReActivate : c->Setup) = true;
      c->SetEnabled(true);
    });
  }
  CarStockPerformanceData_Retrived = true;
}

// Gathers the parts, records their base positions and restores them, in that order, so a reset
// requested in the same frame as the gathering already has its positions. While no right part is
// listed, the last two requests stay pending.
void NewStockPerformanceData::WheelPartsStep() {
  if (Get_Right_Left_WheelsComponents_Now) {
    RightWheelComponents.clear();
    LeftWheelComponents.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<RightWheelComponent>()) RightWheelComponents.push_back(r);
    for (auto* l : gameObject()->GetComponentsInChildren<LeftWheelComponent>()) LeftWheelComponents.push_back(l);
    Get_Right_Left_WheelsComponents_Now = false;
    Set_Right_Left_WheelsComponents_Now = true;
  }
  if (Set_Right_Left_WheelsComponents_Now && !RightWheelComponents.empty()) {
    // Only right parts are measured, as the left side is mirrored from them. If several parts
    // carry the same tag, the last one sets the base.
    for (const auto& part : RightWheelComponents) {
      RightWheelComponent* r = part.get();
      if (!r) continue;
      if (r->partTag == "FrontRight") FrontWheelComponentsBase_Position = r->transform()->localPosition();
      if (r->partTag == "RearRight") RearWheelComponentsBase_Position = r->transform()->localPosition();
    }
    Set_Right_Left_WheelsComponents_Now = false;
  }
  if (Reset_Right_Left_WheelsComponents_Now && !RightWheelComponents.empty()) {
    for (size_t i = 0; i < RightWheelComponents.size(); ++i) {
      RightWheelComponent* r = RightWheelComponents[i].get();
      if (!r) continue;
      const bool front = r->partTag == "FrontRight";
      // A part with another tag is skipped together with the left part at its index.
      if (!front && r->partTag != "RearRight") continue;
      const glm::vec3 base = front ? FrontWheelComponentsBase_Position : RearWheelComponentsBase_Position;
      // Sets an absolute position, so it undoes a sideways shift and can be repeated without
      // drifting.
      r->transform()->SetLocalPosition(base);
      // Left parts are paired by index and not by tag, so both lists must run through the axles in
      // the same order. A base of (0.8, 0.3, 1.4) puts the left part at (-0.8, 0.3, 1.4).
      if (LeftWheelComponent* l = i < LeftWheelComponents.size() ? LeftWheelComponents[i].get() : nullptr)
        l->transform()->SetLocalPosition(glm::vec3(-base.x, base.y, base.z));
    }
    Reset_Right_Left_WheelsComponents_Now = false;
  }
}

void NewStockPerformanceData::ActiveValuesStep() {
  if (!GetActivevaluesNow) return;
  // The active values come from the record and not from the car, so they show the tuning requested
  // even if Apply found no car to write to.
  const StockPerformanceProfile& p = stockPerformanceProfile;
  ActiveGearbox = p.GearRatios;
  ActiveFinalGearRatio = p.FinalDriveRatio;
  ActiveAckerman = p.Ackerman;
  ActiveFront_Grip = p.FrontWheelsGrip;
  ActiveRear_Grip = p.RearWheelsGrip;
  GetActivevaluesNow = false;
}

}  // namespace velmora
