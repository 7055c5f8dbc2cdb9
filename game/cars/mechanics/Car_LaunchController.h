#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;
class CarController;

// Launch control of the player's car: more torque, a softer clutch and fixed grips for a
// standing start up to 60 km/h, a drift launch on the handbrake at speed, a burnout on throttle
// and brake at a standstill; each restores the tuning it saved when it was set up.
class Car_LaunchController : public Component {
 public:
  Ref<Car> car;
  Ref<CarController> carController;
  float TargetedSpeed = 60.0f;
  float FrontWheelsAkerman = 1.65f;
  // The record's torque scale once set up: the base of the boosts and what the restores write.
  float BaseTorqueScale = 1.0f;
  float RearRightWheels_SlipRatio = 0.0f, RearLeftWheels_SlipRatio = 0.0f;
  glm::vec3 ActiveCarInertia{0.0f};
  float ActiveEngineInertia = 0, ActiveClutchTorqueCapacity = 0, ActiveShiftTime = 0, ActiveTimeToDeClutch = 0,
        ActiveTimeToClutch = 0, ActiveAutoClutchRPM = 0, ActiveBrakeBais = 0, ActiveBrakePressure = 0,
        ActiveFrontWheelsAkerman = 0, ActiveFrontWheelsGrip = 0, ActiveFrontWheelsBrakeTorque = 0,
        ActiveRearWheelsGrip = 0, ActiveRearWheelsAntoroll_K = 0, Active_AWD_Split = 0;
  bool ActiveTCS_State = false;
  bool LaunchController_Active = false;
  bool LaunchController_Disable = false;
  bool LaunchController_Ready = false;
  bool LaunchController_Drift_Ready = false;
  bool LaunchController_Drift_Setup = false;
  bool LaunchController_Drift_SetupBrakeAssistant = false;
  bool LaunchController_Drift_Active = false;
  int IdleIndx = 0, MoveIndx = 0, GearIndx = 0;
  bool Setup = false;
  int SetupIndx = 0;
  bool ReActivate = false;
  bool isBurnout = false;
  int BurnoutIndx = 0;

  VELMORA_FIELDS(Car_LaunchController, TargetedSpeed, BaseTorqueScale, ActiveRearWheelsGrip, ActiveTCS_State,
                 LaunchController_Active, LaunchController_Disable, LaunchController_Ready,
                 LaunchController_Drift_Ready, LaunchController_Drift_Active, IdleIndx, MoveIndx, Setup, SetupIndx,
                 ReActivate, isBurnout)

  void Awake() override;
  void Update() override;

 private:
  void SetupStep();
  void Snapshot();
  void Arm();
  void Manager();
  void ArmDriftLaunch();
  void FullBrake();
  void StoppedInDriftLaunch();
  void DriftCheck();
  void StandingLaunch();
  void DriftLaunchSet();
  void Disable();
  void Burnout();
  void EndDriftLaunch();
  void ApplyLaunchSet();
  void ApplyDriftSet();
  void Restore();
  bool RearSlipsLittle(float limit) const;
  float Speed() const;
};

}  // namespace velmora
