#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/GlmCodecs.h"
#include "game/cars/physics/Drive.h"

namespace velmora {

class Car;
class CarAeroDynamics;
class CarController;

// A self-contained flat tuning: its values are its own fields, applied by themselves 0.2 s after
// the car is created, partly scaling or adding to what the car already holds (so a repeat
// compounds), with toe cleared and, once, integer bump and rebound rates. Its wing fields are
// carried only: the wings keep the config files' values.
class HajwalahCarPerformanceData : public Component {
 public:
  Ref<velmora::Car> Car;
  Ref<velmora::CarController> CarController;
  Ref<velmora::CarAeroDynamics> CarAeroDynamics;
  bool isDriftingCar = false;
  bool SetupStockCarPerformanceNow = false;
  glm::vec3 CameraOffset{0.0f};
  float Weight = 0;
  float HorsePower = 0, Torque = 0, RPM = 0, PowerRPM = 0, TorqueRPM = 0;
  float StallRPM = -250000;
  float TorqueScale = 0;
  float EngineInertia = 0;
  float CGHeight = 0, CGRearWeight = 0;
  velmora::Drive Drive = velmora::Drive::FWD;
  float TorqueSplit = 0;
  float MaxInertiaX = 3250, MaxInertiaY = 5750, MaxInertiaZ = 1200;
  float InertiaX = 0, InertiaY = 0, InertiaZ = 0, newInertiaX = 0, newInertiaY = 0, newInertiaZ = 0;
  float TurboSpoolUp = 0, TurboSpoolDn = 0, TurboMaxBoost = 0, TurboReferenceRPM = 0;
  bool ABS = false, TCS = false;
  std::vector<float> GearRatios;
  float FinalDriveRatio = 0;
  float ShiftUpRate = 0.84f, OvalAdjustment = 0.6f;
  float fwCord = 0, fwSpan = 0, fwAngle = 0, fwAngleOffset = 0, fwDrag = 0, fwLift = 0;
  glm::vec3 fwCenter{0.0f};
  float rwCord = 0, rwSpan = 0, rwAngle = 0, rwAngleOffset = 0, rwDrag = 0, rwLift = 0;
  glm::vec3 rwCenter{0.0f};
  float DifferentialPower = 0, DifferentialCoast = 0;
  float BackfireFactor = 0;
  float BrakeBais = 0.4f, BrakePressure = 0.85f, HandbrakePressure = 1;
  float FrontWheelsMassFactor = 0, RearWheelsMassFactor = 0;
  float Ackerman = 0;
  float FrontWheelsRadius = 0, RearWheelsRadius = 0;
  float FrontWheelsCambers = 0, RearWheelsCambers = 0;
  float FrontWheelsReboundTravel = -0.2f, RearWheelsReboundTravel = -0.25f;
  float RideFrontAntirolls_K = 45000, RideRearAntirolls_K = 15000;
  float RideFrontSprings = 0, RideRearSprings = 0;
  float RideFrontDampers = 0, RideRearDampers = 0;
  float RideFrontHeight = 0, RideRearHeight = 0;
  float FrontWheelsBrakes = 0, RearWheelsBrakes = 0;
  float FrontWheelsGrip = 0, RearWheelsGrip = 0;
  float FrontWheelsFriction = 0, RearWheelsFriction = 0;
  bool SteerSpeedAssist = false;
  int SlowBump = 0, FastBump = 0, SlowRebound = 0, FastRebound = 0;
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

  void SetupWeight();
  void SetupEngine();
  void SetupInertia();
  void SetupTurbo();
  void SetupStabilityControls();
  void SetupGearbox();
  void SetupDifferential();
  void SetupBackfires();
  void SetupBrakes();
  void SetupWheels();
  void SetupSteering();
  void SetupustomWheelsBumpSpecs();

 private:
  void Apply();
};

}  // namespace velmora
