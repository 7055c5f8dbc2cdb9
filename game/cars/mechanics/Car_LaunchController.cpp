/*
 * Switches a car between its normal tuning and special sets for a standing launch, a drift launch
 * and a burnout. SetupStep saves the normal values once the stock data is ready, and timers then
 * allow the standing launch first and the drift launch later. On each Update, Manager measures
 * rear wheel slip and runs its steps in a fixed order over shared ready, active and index flags.
 * Burnout comes last, so its values win while it is held.
 */
#include "game/cars/mechanics/Car_LaunchController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/controls/General_Controllers_Master.h"

namespace velmora {

VELMORA_COMPONENT(Car_LaunchController);

namespace {

constexpr float kStandstill = 3.0f;

Car_BrakeAssistant* BrakesOf(GameObject* o) { return o->GetComponentInParent<Car_BrakeAssistant>(); }

}  // namespace

void Car_LaunchController::Awake() {
  car = gameObject()->GetComponentInParent<Car>();
  carController = gameObject()->GetComponentInParent<CarController>();
  BaseTorqueScale = 1.0f;
  TargetedSpeed = 60.0f;
  FrontWheelsAkerman = 1.65f;
}

void Car_LaunchController::Update() {
  SetupStep();
  Manager();
  Burnout();
}

void Car_LaunchController::SetupStep() {
  const auto* stock = gameObject()->GetComponentInParent<NewStockPerformanceData>();
  // A request made before the stock record is ready stays set and is served on a later frame.
  if (!car || !stock || !stock->CarStockPerformanceData_Retrived) return;
  for (bool* request : {&Setup, &ReActivate}) {
    if (!*request) continue;
    Snapshot();
    Arm();
    *request = false;
    SetupIndx = 1;
    LaunchController_Active = true;
  }
}

// The torque scale is the record's that set the car up, its drift build's or its stock one: the
// car's own may be a burnout's or a launch's at a hand-over, and 1 would lose a car's tuning.
void Car_LaunchController::Snapshot() {
  Car& c = *car;
  const StockPerformanceProfile& r = gameObject()->GetComponentInParent<NewStockPerformanceData>()->stockPerformanceProfile;
  const auto* drift = gameObject()->GetComponentInParent<DriftingCar_PerformanceData>();
  ActiveCarInertia = c.inertia;
  ActiveEngineInertia = c.engineInertia;
  ActiveShiftTime = c.shiftTime;
  ActiveTimeToDeClutch = c.timeToDeClutch;
  ActiveTimeToClutch = c.timeToClutch;
  ActiveAutoClutchRPM = c.autoClutchRPM;
  BaseTorqueScale = drift ? drift->driftPerformanceProfile.TorqueScale : r.TorqueScale;
  // From here on the values come from the stock record, not the car, so a launch or burnout set
  // active at this moment is not saved as normal.
  ActiveClutchTorqueCapacity = r.ClutchCapacity;
  ActiveBrakeBais = r.BrakeBais;
  ActiveBrakePressure = r.BrakePressure;
  ActiveFrontWheelsBrakeTorque = r.FrontWheelsBrakes;
  ActiveFrontWheelsAkerman = r.Ackerman;
  ActiveFrontWheelsGrip = r.FrontWheelsGrip;
  ActiveRearWheelsGrip = r.RearWheelsGrip;
  ActiveRearWheelsAntoroll_K = r.RideRearAntirollsK;
  Active_AWD_Split = r.AWDSplit;
  ActiveTCS_State = r.TCS;
}

void Car_LaunchController::Arm() {
  // The second timer starts inside the first, so the drift launch becomes available 5 s after
  // arming.
  Invoke(1.0f, [this] {
    LaunchController_Ready = true;
    Invoke(4.0f, [this] { LaunchController_Drift_Ready = true; });
  });
}

void Car_LaunchController::Manager() {
  Car* c = car.get();
  // Wheels 2 and 3 are read as the rear pair, so fewer than four would index out of range. This
  // return also leaves a disable request waiting.
  if (!c || c->wheels.size() < 4) return;
  // Slip can have either sign; the limits below compare its size only.
  RearLeftWheels_SlipRatio = std::fabs(c->wheels[2]->slipRatio);
  RearRightWheels_SlipRatio = std::fabs(c->wheels[3]->slipRatio);
  if (LaunchController_Active && carController) {
    ArmDriftLaunch();
    FullBrake();
    StoppedInDriftLaunch();
    DriftCheck();
    StandingLaunch();
    // Running after StandingLaunch lets a drift set armed in this pass override a launch set
    // applied just before.
    DriftLaunchSet();
  }
  Disable();
}

void Car_LaunchController::ArmDriftLaunch() {
  // A drift launch needs the handbrake fully on at TargetedSpeed or above, 60 after Awake. The
  // active flag keeps a held handbrake from applying the set again on each frame.
  if (carController->_HandbrakeAxis < 1.0f || Speed() < TargetedSpeed || !LaunchController_Drift_Ready ||
      LaunchController_Drift_Active)
    return;
  LaunchController_Drift_Setup = true;
  if (LaunchController_Drift_SetupBrakeAssistant) {
    LaunchController_Drift_Active = true;
    return;
  }
  if (auto* brakes = BrakesOf(gameObject())) {
    brakes->isDrifting = true;
    brakes->BrakingDragFactor = 4.0f * brakes->BaseBrakingDragFactor;
  }
  LaunchController_Drift_SetupBrakeAssistant = LaunchController_Drift_Active = true;
}

// Resets only the brake assistant and the active flag; the drift tuning stays on the car until
// other code such as Restore replaces it.
void Car_LaunchController::EndDriftLaunch() {
  if (auto* brakes = BrakesOf(gameObject())) {
    brakes->isDrifting = false;
    brakes->BrakingDragFactor = brakes->BaseBrakingDragFactor;
  }
  LaunchController_Drift_Active = false;
}

void Car_LaunchController::FullBrake() {
  if (carController->_BrakeAxis < 1.0f) return;
  // IdleIndx at 1 blocks another launch set and MoveIndx at 1 blocks the restore at speed, so
  // clearing both lets StandingLaunch start over.
  IdleIndx = MoveIndx = 0;
  if (LaunchController_Drift_Active) EndDriftLaunch();
  LaunchController_Ready = true;
}

void Car_LaunchController::StoppedInDriftLaunch() {
  if (Speed() > kStandstill || !LaunchController_Drift_Ready || !LaunchController_Drift_Active) return;
  EndDriftLaunch();
  LaunchController_Ready = true;
  IdleIndx = MoveIndx = 0;
}

bool Car_LaunchController::RearSlipsLittle(float limit) const {
  // One gripping wheel is enough: slips of 0.03 and 0.4 pass a limit of 0.051.
  return RearLeftWheels_SlipRatio <= limit || RearRightWheels_SlipRatio <= limit;
}

// The rear wheels have gripped again at speed: 4 s later, if they still do, the drift launch is over.
void Car_LaunchController::DriftCheck() {
  if (Speed() <= TargetedSpeed || !LaunchController_Drift_Ready || !LaunchController_Drift_Active ||
      !RearSlipsLittle(0.051f))
    return;
  // A call is queued on every frame that passes the test above, so several may be pending. Once
  // one has ended the launch, the others return as long as it stays inactive.
  Invoke(4.0f, [this] {
    if (!LaunchController_Drift_Active || !RearSlipsLittle(0.051f)) return;
    EndDriftLaunch();
    IdleIndx = MoveIndx = 0;
    LaunchController_Drift_SetupBrakeAssistant = false;
  });
}

// Throttle at speed 20 applies the launch set once and sets IdleIndx to 1; lifting off at 40
// restores the normal values. If the throttle stays on, they return above 60 as soon as a rear
// wheel slips 0.2 or less, and MoveIndx stops that from repeating.
void Car_LaunchController::StandingLaunch() {
  if (!LaunchController_Ready || isBurnout) return;
  const float s = Speed(), throttle = carController->throttleInput;
  // Below 3 with the throttle held no branch matches, so the launch set waits until the car is
  // rolling.
  if (s >= kStandstill && s <= TargetedSpeed && throttle > 0.0f) {
    if (IdleIndx == 0) {
      ApplyLaunchSet();
      IdleIndx = 1;
      MoveIndx = 0;
    }
  } else if (s <= TargetedSpeed && throttle <= 0.0f) {
    if (IdleIndx == 1) {
      Restore();
      IdleIndx = 0;
    }
  } else if (s > TargetedSpeed && RearSlipsLittle(0.2f) && MoveIndx == 0) {
    Restore();
    IdleIndx = 0;
    MoveIndx = 1;
    GearIndx = 0;
  }
}

void Car_LaunchController::DriftLaunchSet() {
  if (!LaunchController_Drift_Ready || !LaunchController_Drift_Setup) return;
  // Keeps StandingLaunch from replacing the drift set until full braking, a stop, a disable
  // request or a new arming makes it ready again.
  LaunchController_Ready = false;
  ApplyDriftSet();
  LaunchController_Drift_Setup = false;
}

void Car_LaunchController::Disable() {
  // LaunchController_Active is left set, so the manager's steps continue and a later launch can
  // still begin.
  if (!LaunchController_Disable) return;
  IdleIndx = MoveIndx = 0;
  LaunchController_Ready = true;
  if (auto* brakes = BrakesOf(gameObject())) {
    brakes->isDrifting = false;
    brakes->BrakingDragFactor = brakes->BaseBrakingDragFactor;
  }
  LaunchController_Drift_Active = false;
  LaunchController_Drift_SetupBrakeAssistant = false;
  Restore();
  LaunchController_Disable = false;
}

void Car_LaunchController::Burnout() {
  auto* controls = General_Controllers_Master::instance.get();
  Car* c = car.get();
  if (!controls || !c) return;
  // Both pedals must be full to start, but one must reach zero to end it; easing a pedal to half
  // keeps the burnout values.
  if (controls->_Throttle >= 1.0f && controls->_Brake >= 1.0f && Speed() <= kStandstill) {
    isBurnout = true;
    BurnoutIndx = 1;
    c->torqueScale = 2.0f;
    c->brakeBias = 0.0f;
    c->brakePressure = 1000.0f;
    c->wheelsFront.brakeTq = 500000.0f;
    c->wheelsRear.grip = 0.4f;
  } else if (BurnoutIndx == 1 && (controls->_Throttle <= 0.0f || controls->_Brake <= 0.0f)) {
    isBurnout = false;
    BurnoutIndx = 0;
    if (SetupIndx == 0) return;
    // Restore does not cover brake bias, brake pressure or front brake torque, so the burnout has
    // to put them back itself.
    c->torqueScale = BaseTorqueScale;
    c->brakeBias = ActiveBrakeBais;
    c->brakePressure = ActiveBrakePressure;
    c->wheelsFront.brakeTq = ActiveFrontWheelsBrakeTorque;
    c->wheelsRear.grip = ActiveRearWheelsGrip;
  }
}

void Car_LaunchController::ApplyLaunchSet() {
  Car& c = *car;
  c.TCS = false;
  // A car whose record has TCS gets no extra torque; without it, a base scale of 1.2 becomes 1.32.
  c.torqueScale = ActiveTCS_State ? BaseTorqueScale : BaseTorqueScale * 1.1f;
  // Only the y part grows: (1000, 2000, 500) becomes (1000, 2700, 500).
  c.inertia = glm::vec3(ActiveCarInertia.x, 1.35f * ActiveCarInertia.y, ActiveCarInertia.z);
  c.engineInertia = 0.875f * ActiveEngineInertia;
  c.clutchTorqueCapacity = 0.875f * ActiveClutchTorqueCapacity;
  c.wheelsFront.ackerman = ActiveFrontWheelsAkerman;
  c.wheelsFront.grip = 1.25f;
  c.wheelsRear.grip = 1.2f;
  c.wheelsRear.antirollK = 0.875f * ActiveRearWheelsAntoroll_K;
  c.awdSplit = 0.8f;
}

// Car and engine inertia are not touched, so values left by a launch set remain until Restore.
void Car_LaunchController::ApplyDriftSet() {
  Car& c = *car;
  c.TCS = false;
  c.torqueScale = ActiveTCS_State ? BaseTorqueScale : BaseTorqueScale * 1.65f;
  c.clutchTorqueCapacity = 0.65f * ActiveClutchTorqueCapacity;
  c.wheelsFront.ackerman = 1.75f;
  c.wheelsFront.grip = 1.25f;
  c.wheelsRear.grip = 1.1f;
  c.wheelsRear.antirollK = 0.85f * ActiveRearWheelsAntoroll_K;
  c.awdSplit = 0.8f;
}

// Before the first set-up there is nothing saved to restore, and zeros would wreck the car.
void Car_LaunchController::Restore() {
  // A field added to the launch or drift set must be written back below as well, or its changed
  // value would outlast the launch.
  if (SetupIndx == 0 || !car) return;
  Car& c = *car;
  c.TCS = ActiveTCS_State;
  c.torqueScale = BaseTorqueScale;
  c.inertia = ActiveCarInertia;
  c.engineInertia = ActiveEngineInertia;
  c.clutchTorqueCapacity = ActiveClutchTorqueCapacity;
  c.wheelsFront.ackerman = ActiveFrontWheelsAkerman;
  c.wheelsFront.grip = ActiveFrontWheelsGrip;
  c.wheelsRear.grip = ActiveRearWheelsGrip;
  c.wheelsRear.antirollK = ActiveRearWheelsAntoroll_K;
  c.awdSplit = Active_AWD_Split;
}

float Car_LaunchController::Speed() const {
  Car* c = car.get();
  return c ? c->Speed : 0.0f;
}

}  // namespace velmora
