/*
 * Applies the component's own fields to the car through a flag raised in Awake, a delayed call
 * scheduled by Update and a fixed run of setup steps in Apply. The steps share the Car and
 * CarController references that Apply looks up, so both must be found before the first step runs.
 * The shared TuningSteps helpers take this object itself as the record.
 */
#include "game/cars/profiles/HajwalahCarPerformanceData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarAeroDynamics.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/TuningRanges.h"
#include "game/cars/profiles/TuningSteps.h"

namespace velmora {

VELMORA_COMPONENT(HajwalahCarPerformanceData);

void HajwalahCarPerformanceData::Awake() { SetupStockCarPerformanceNow = true; }

void HajwalahCarPerformanceData::Update() {
  if (!SetupStockCarPerformanceNow) return;
  Invoke(0.2f, [this] { Apply(); });
  SetupStockCarPerformanceNow = false;
}

void HajwalahCarPerformanceData::Apply() {
  Car = gameObject()->GetComponent<velmora::Car>();
  CarController = gameObject()->GetComponent<velmora::CarController>();
  CarAeroDynamics = gameObject()->GetComponent<velmora::CarAeroDynamics>();
  if (!Car || !CarController) return;
  // A failed check returns before the first step, so the car is left untouched and not half tuned.
  if (!TuningRanges::Check(*this, Car_Profile::LabelOf(gameObject()), "HajwalahCarPerformanceData")) return;
  TuningSteps::Weight(*gameObject(), *this);
  SetupEngine();
  SetupInertia();
  TuningSteps::Turbo(*Car, *this);
  TuningSteps::StabilityControls(*Car, *this);
  SetupGearbox();
  TuningSteps::Differential(*Car, *this);
  TuningSteps::Backfires(*Car, *this);
  TuningSteps::Brakes(*Car, *this);
  SetupWheels();
  SetupSteering();
  SetupustomWheelsBumpSpecs();
}

void HajwalahCarPerformanceData::SetupEngine() {
  velmora::Car& car = *Car;
  TuningSteps::Engine(car, *this);
  // An RPM of 9000 gives 6500 for shifting up and 5000 for shifting down.
  car.shiftUpRPM = RPM - 2500;
  car.shiftDownRPM = RPM - 4000;
  // The field is derived here, replacing whatever was loaded into it: 900 horsepower gives 0.4,
  // and the next line adds 0.5 to the car's engine inertia.
  EngineInertia = HorsePower / 2250;
  car.engineInertia += 1.25f * EngineInertia;
}

void HajwalahCarPerformanceData::SetupInertia() {
  velmora::Car& car = *Car;
  car.CGHeight = CGHeight;
  car.CGRear = CGRearWeight;
  car.drive = Drive;
  car.awdSplit = TorqueSplit;
  car.inertia = glm::vec3(MaxInertiaX, MaxInertiaY, MaxInertiaZ);
  // The assistant's flag is only raised here; when isDriftingCar is false it keeps its current
  // value.
  if (auto* brakes = gameObject()->GetComponent<Car_BrakeAssistant>(); brakes && isDriftingCar) brakes->isDrifting = true;
}

void HajwalahCarPerformanceData::SetupGearbox() {
  TuningSteps::Gearbox(*Car, *this);
  Car->ovalAdjustment = OvalAdjustment;
  // Adds to the capacity in place after the gearbox step: 600 horsepower and 400 torque add 200.
  Car->clutchTorqueCapacity += (HorsePower + Torque) / 5;
}

void HajwalahCarPerformanceData::SetupWheels() {
  // Values are matched by position, in the order of the members below, with grip ahead of brake.
  struct Axle {
    Wheels& w;
    float massFactor, radius, camber, reboundTravel, antiroll, spring, rideHeight, grip, brake, friction;
  };
  for (const Axle& a :
       {Axle{Car->wheelsFront, FrontWheelsMassFactor, FrontWheelsRadius, FrontWheelsCambers, FrontWheelsReboundTravel,
             RideFrontAntirolls_K, RideFrontSprings, RideFrontHeight, FrontWheelsGrip, FrontWheelsBrakes,
             FrontWheelsFriction},
        Axle{Car->wheelsRear, RearWheelsMassFactor, RearWheelsRadius, RearWheelsCambers, RearWheelsReboundTravel,
             RideRearAntirolls_K, RideRearSprings, RideRearHeight, RearWheelsGrip, RearWheelsBrakes,
             RearWheelsFriction}}) {
    // A factor and not a mass: 1 keeps the wheel's present mass, and 1.2 turns 20 into 24.
    a.w.mass *= a.massFactor;
    a.w.toe = 0;
    a.w.radius = a.radius;
    a.w.camber = a.camber;
    a.w.reboundTravel = a.reboundTravel;
    a.w.antirollK = a.antiroll;
    a.w.springK = a.spring;
    a.w.rideHeight = a.rideHeight;
    a.w.grip = a.grip;
    a.w.brakeTq = a.brake;
    a.w.frictionTq = a.friction;
  }
  Car->wheelsFront.ackerman = Ackerman;
}

void HajwalahCarPerformanceData::SetupSteering() { CarController->steerSpeedAssist = SteerSpeedAssist; }

// Runs last in Apply, so the ratios it writes replace what the gearbox step left. Clearing the
// flag at the end makes a later Apply skip the whole method.
void HajwalahCarPerformanceData::SetupustomWheelsBumpSpecs() {
  if (!isCustomWheelsBump) return;
  // Looked up again because the method is public and may be called without Apply having stored the
  // reference.
  Car = gameObject()->GetComponent<velmora::Car>();
  for (Wheels* w : {&Car->wheelsFront, &Car->wheelsRear}) {
    w->slowBump = static_cast<float>(SlowBump);
    w->fastBump = static_cast<float>(FastBump);
    w->slowRebound = static_cast<float>(SlowRebound);
    w->fastRebound = static_cast<float>(FastRebound);
  }
  Car->gearRatios = GearRatios;
  Car->finalDriveRatio = FinalDriveRatio;
  isCustomWheelsBump = false;
}

}  // namespace velmora
