#include "game/cars/profiles/HajwalahCarPerformanceData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarAeroDynamics.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/TuningRanges.h"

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
  if (!TuningRanges::Check(*this, Car_Profile::LabelOf(gameObject()), "HajwalahCarPerformanceData")) return;
  SetupWeight();
  SetupEngine();
  SetupInertia();
  SetupTurbo();
  SetupStabilityControls();
  SetupGearbox();
  SetupDifferential();
  SetupBackfires();
  SetupBrakes();
  SetupWheels();
  SetupSteering();
  SetupustomWheelsBumpSpecs();
}

void HajwalahCarPerformanceData::SetupWeight() {
  if (auto* body = gameObject()->GetComponent<RigidBody>()) body->mass = Weight;
}

void HajwalahCarPerformanceData::SetupEngine() {
  velmora::Car& car = *Car;
  car.limitRPM = RPM;
  car.maxHP = HorsePower;
  car.powerRPM = PowerRPM;
  car.torqueScale = TorqueScale;
  car.maxTorque = Torque;
  car.torqueRPM = TorqueRPM;
  car.stallRPM = StallRPM;
  car.shiftUpRPM = RPM - 2500;
  car.shiftDownRPM = RPM - 4000;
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
  if (auto* brakes = gameObject()->GetComponent<Car_BrakeAssistant>(); brakes && isDriftingCar) brakes->isDrifting = true;
}

void HajwalahCarPerformanceData::SetupTurbo() {
  Car->turboSpoolUp = TurboSpoolUp;
  Car->turboSpoolDn = TurboSpoolDn;
  Car->turboMaxBoost = TurboMaxBoost;
  Car->turboReferenceRpm = TurboReferenceRPM;
}

void HajwalahCarPerformanceData::SetupStabilityControls() {
  Car->TCS = TCS;
  Car->ABS = ABS;
}

void HajwalahCarPerformanceData::SetupGearbox() {
  Car->gearRatios = GearRatios;
  Car->finalDriveRatio = FinalDriveRatio;
  Car->shiftUpRate = ShiftUpRate;
  Car->ovalAdjustment = OvalAdjustment;
  Car->clutchTorqueCapacity += (HorsePower + Torque) / 5;
}

void HajwalahCarPerformanceData::SetupDifferential() {
  Car->differentialPowerRatio = DifferentialPower;
  Car->differentialCoastRatio = DifferentialCoast;
}

void HajwalahCarPerformanceData::SetupBackfires() { Car->SetBackfirefactor(BackfireFactor); }

void HajwalahCarPerformanceData::SetupBrakes() {
  Car->brakeBias = BrakeBais;
  Car->brakePressure = BrakePressure;
  Car->handbrakePressure = HandbrakePressure;
}

void HajwalahCarPerformanceData::SetupWheels() {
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

void HajwalahCarPerformanceData::SetupustomWheelsBumpSpecs() {
  if (!isCustomWheelsBump) return;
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
