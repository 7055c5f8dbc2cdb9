/*
 * Declares a component that serves as its own tuning record: deriving from TuningFields as well as
 * Component lets the shared range check and setup steps take the object directly. The references
 * start empty and are filled when the delayed Apply runs. The public setup methods use them, so
 * they rely on Apply having run first, apart from the bump step, which looks up the Car itself.
 */
#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "game/cars/physics/Drive.h"
#include "game/cars/profiles/TuningFields.h"

namespace velmora {

// Declared and not included, which is enough for naming these classes in the references below.
class Car;
class CarAeroDynamics;
class CarController;

// A self-contained flat tuning: its values are its own fields, applied by themselves 0.2 s after
// the car is created, partly scaling or adding to what the car already holds (so a repeat
// compounds), with toe cleared and, once, integer bump and rebound rates. Its wing fields are
// carried only: the wings keep the config files' values.
class HajwalahCarPerformanceData : public Component, public TuningFields {
 public:
  // These members bear the names of their classes, so the types are written with the namespace;
  // inside the class a plain Car means the member.
  Ref<velmora::Car> Car;
  Ref<velmora::CarController> CarController;
  Ref<velmora::CarAeroDynamics> CarAeroDynamics;
  bool isDriftingCar = false;
  // A request flag: Awake raises it, and Update lowers it once the delayed call is scheduled.
  bool SetupStockCarPerformanceNow = false;
  // Recomputed as HorsePower / 2250 by SetupEngine, so a loaded value is replaced.
  float EngineInertia = 0;
  // Written to the car's awdSplit.
  float TorqueSplit = 0;
  // These three become the x, y and z of the car's inertia vector.
  float MaxInertiaX = 3250, MaxInertiaY = 5750, MaxInertiaZ = 1200;
  float InertiaX = 0, InertiaY = 0, InertiaZ = 0, newInertiaX = 0, newInertiaY = 0, newInertiaZ = 0;
  float OvalAdjustment = 0.6f;
  // Multipliers on the wheels' present mass, where 1 means no change.
  float FrontWheelsMassFactor = 0, RearWheelsMassFactor = 0;
  float FrontWheelsReboundTravel = -0.2f, RearWheelsReboundTravel = -0.25f;
  float RideFrontAntirolls_K = 45000, RideRearAntirolls_K = 15000;
  float RideFrontDampers = 0, RideRearDampers = 0;
  float FrontWheelsFriction = 0, RearWheelsFriction = 0;
  // Converted to float and given to both axles alike, only while isCustomWheelsBump is set.
  int SlowBump = 0, FastBump = 0, SlowRebound = 0, FastRebound = 0;
  // Works once: the step that uses it also writes the gear ratios and final drive, then clears it.
  bool isCustomWheelsBump = false;

  VELMORA_FIELDS(HajwalahCarPerformanceData, isDriftingCar, SetupStockCarPerformanceNow, CameraOffset, Weight,
                 HorsePower, Torque, RPM, PowerRPM, TorqueRPM, StallRPM, TorqueScale, EngineInertia, CGHeight,
                 CGRearWeight, Drive, TorqueSplit, MaxInertiaX, MaxInertiaY, MaxInertiaZ, InertiaX, InertiaY,
                 InertiaZ, newInertiaX, newInertiaY, newInertiaZ, TurboSpoolUp, TurboSpoolDn, TurboMaxBoost,
                 TurboReferenceRPM, ABS, TCS, GearRatios, FinalDriveRatio, ShiftUpRate, OvalAdjustment, fwCord,
                 fwSpan, fwAngle, fwAngleOffset, fwDrag, fwLift, fwCenter, rwCord, rwSpan, rwAngle, rwAngleOffset,
                 rwDrag, rwLift, rwCenter, DifferentialPower, DifferentialCoast, BackfireFactor, BrakeBais,
                 BrakePressure, HandbrakePressure, FrontWheelsMassFactor, RearWheelsMassFactor, Ackerman,
                 FrontWheelsRadius, RearWheelsRadius, FrontWheelsCambers, RearWheelsCambers,
                 FrontWheelsReboundTravel, RearWheelsReboundTravel, RideFrontAntirolls_K, RideRearAntirolls_K,
                 RideFrontSprings, RideRearSprings, RideFrontDampers, RideRearDampers, RideFrontHeight,
                 RideRearHeight, FrontWheelsBrakes, RearWheelsBrakes, FrontWheelsGrip, RearWheelsGrip,
                 FrontWheelsFriction, RearWheelsFriction, SteerSpeedAssist, SlowBump, FastBump, SlowRebound,
                 FastRebound, isCustomWheelsBump)

  void Awake() override;
  void Update() override;

  void SetupEngine();
  void SetupInertia();
  void SetupGearbox();
  void SetupWheels();
  void SetupSteering();
  void SetupustomWheelsBumpSpecs();

 private:
  void Apply();
};

}  // namespace velmora
