/*
 * Holds one car's tuning values, its live state and the drivetrain parts it owns, and takes part
 * in the physics step as a component. CarController::ApplyInput writes pedals, steering and shift
 * requests into the public fields and reads Speed and gear back. The drivetrain parts are
 * unique_ptrs that start out null, so the inline read-outs test the pointer first and answer 0 or
 * false while a part is absent. Tuning listed in VELMORA_FIELDS belongs to the component's record,
 * while inputs and results are plain run-time state.
 */
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "game/cars/physics/CarEngine.h"
#include "game/cars/physics/CarWheel.h"
#include "game/cars/physics/Clutch.h"
#include "game/cars/physics/Differential.h"
#include "game/cars/physics/Drive.h"
#include "game/cars/physics/DrivingAssists.h"
#include "game/cars/physics/Friction.h"
#include "game/cars/physics/Gearbox.h"
#include "game/cars/physics/ShiftingState.h"
#include "game/cars/physics/Turbo.h"
#include "game/cars/physics/Wheels.h"

namespace velmora {

class GameObject;
class RigidBody;
class CarController;

// The simulation of one car on its rigid body: every tuning value, the drivetrain objects and
// the four wheels, stepped once per physics tick.
class Car : public Component {
 public:
  std::vector<Ref<GameObject>> wheelModel;
  std::vector<Ref<GameObject>> hubModel;
  // CarController copies this into _AutoGearbox when it collects the car and writes it back while
  // _SetGearbox is raised, so the value there wins at the first input pass.
  bool automatic = true;
  bool clutchassist = true;
  bool TCS = false;
  bool ABS = true;
  Drive drive = Drive::RWD;
  float CGHeight = 0.28f;
  float CGRear = 0.5f;
  float CGRight = 0.5f;
  // The order matters: CarController's steering lock assist treats entries 0 and 1 as a pair,
  // averaging their peak angles and taking the steering lock from entry 0. With fewer than two
  // wheels that assist is skipped.
  std::vector<std::unique_ptr<CarWheel>> wheels;
  glm::vec3 inertia{1600.0f, 2200.0f, 300.0f};
  bool useSimpleEngine = true;
  float torqueScale = 1.0f;
  // Each point has the layout CarEngine::LoadCurveData expects: x is rpm, y the drag torque
  // (negative) and z the full-throttle torque, so the sixth point means -180 and 240 at 5000 rpm.
  // Keep the points in rising rpm order, because the lookup stops at the first one above the
  // engine speed.
  std::vector<glm::vec3> torqueCurve{{0, 0, 0},         {1000, -50, 140},  {2000, -80, 170},
                                     {3000, -100, 205}, {4000, -130, 230}, {5000, -180, 240},
                                     {6000, -250, 230}, {7000, -330, 170}, {8000, -430, 0}};
  float idlethrottlePos = 0.5f;
  float stallRPM = 300.0f, startRPM = 2000.0f;
  float idleRPM = 800.0f, limitRPM = 8000.0f, limitRPMlogic = 100.0f;
  float maxTorque = 240.0f, torqueRPM = 4750.0f, maxHP = 235.0f, powerRPM = 7000.0f;
  float engineInertia = 0.3f;
  float engineBrakingCoef = 0.5f;
  glm::vec3 engineOrientation{0.0f, 0.0f, 1.0f};
  float turboSpoolUp = 0.9f, turboSpoolDn = 0.8f;
  float turboMaxBoost = 0.0f;
  float turboReferenceRpm = 3000.0f, turboMaxRpm = 22000.0f;
  float turboEfficiency = 1.0f;
  bool useSimpleDriveline = false;
  float shiftUpRPM = 6500.0f, shiftDownRPM = 4500.0f;
  float upshiftGripThershold = 0.6f, downshiftGripThresh = 0.4f;
  float shiftUpRate = 0.97f, shiftDownRateHighGear = 0.9f, shiftDownRateLowGear = 0.7f, ovalAdjustment = 0.6f;
  float shiftTime = 0.2f, timeToDeClutch = 0.1f, timeToClutch = 0.1f;
  float autoClutchRPM = 2000.0f;
  // The first ratio is negative, which reverses the direction of rotation; the rest fall from
  // 3.483 to 0.719.
  std::vector<float> gearRatios{-3.288f, 3.483f, 2.015f, 1.391f, 1.0f, 0.719f};
  float finalDriveRatio = 4.1f;
  float clutchInertia = 0.02f, clutchTorqueCapacity = 500.0f;
  float differentialPreload = 30.0f, differentialPowerRatio = 0.75f, differentialCoastRatio = 0.25f;
  float awdSplit = 0.5f;
  glm::vec3 diffPower4WDEffect{0.0f}, diffCoast4WDEffect{0.0f}, diffPreload4WDEffect{0.0f};
  float differentialInertia = 1.0f;
  float brakePressure = 1.0f, handbrakePressure = 1.0f;
  float brakeBias = 0.5f;
  float handbrakeBias = 1.0f;
  Wheels wheelsFront, wheelsRear;
  // A is the lateral, B the longitudinal and C the aligning set. The rear lateral set alone has
  // its own preset here. None of the six is in VELMORA_FIELDS, so a change must be made in code.
  Friction::Coefficients frontTireA = Friction::DefaultLateral(), frontTireB = Friction::DefaultLongitudinal(),
                         frontTireC = Friction::DefaultAligning(), rearTireA = PresetRearLateral(),
                         rearTireB = Friction::DefaultLongitudinal(), rearTireC = Friction::DefaultAligning();
  // CarController::ApplyInput overwrites all six on each input pass, so a value set elsewhere
  // lasts only until the next one. throttle and brake arrive clamped to 0..1 and throttleInput is
  // throttle minus brake: 0.8 and 0.3 give 0.5.
  float clutch = 0.0f, brake = 0.0f, throttle = 0.0f, handbrake = 0.0f, steer = 0.0f, throttleInput = 0.0f;
  // Clutch and throttle after the gearbox: what the car's clutch and throttle read-outs give.
  float newClutch = 0.0f, newThrottle = 0.0f;
  // bybassShift is true while the clutch input is above 0. shiftUp and shiftDown mirror the
  // controller's flags, which a player's press keeps raised for about 0.05 s, so one press can
  // span several steps.
  bool bybassShift = false, shiftUp = false, shiftDown = false;
  bool shifting = false;
  ShiftingState shiftingState = ShiftingState::Default;
  float slipVelo = 0.0f;
  float slipRatio = 0.0f;
  float slip = 0.0f;
  // In automatic mode, -1 makes CarController swap throttle and brake.
  int gear = 0;
  bool ResetGear = false;
  float smoothSteer = 0.0f;
  // The controller stores rpm for the drag gauge at an up-shift, and its engine shut-off ends only
  // once rpm reads exactly 0.
  float driveshaftRpm = 0.0f, rpm = 0.0f, lastRpm = 0.0f, load = 0.0f;
  // CarController cuts this to a whole number and treats the car as stopped below 3, so 2.9 counts
  // as stopped and 3.0 does not.
  float Speed = 0.0f;
  float clutchTorque = 0.0f, engineTorque = 0.0f, clutchSpeed = 0.0f, crankshaftSpeed = 0.0f;
  bool cockpitMode = false;
  bool collided = false;
  float carAngle = 0.0f;
  glm::vec3 velocity{0.0f}, localVelocity{0.0f}, acceleration{0.0f}, oldVelocity{0.0f}, gForce{0.0f};
  // Without a body the controller reports a slip angle of 0 and passes the steering on without
  // assists.
  Ref<RigidBody> rigidbody;
  glm::vec3 centerOfMass{0.0f};
  bool tcsActive = false, absActive = false;
  float drivelineInertia = 0.0f;
  float frontWheels = 0.0f, rearWheels = 0.0f, leftWheels = 0.0f, rightWheels = 0.0f;
  // CarController sets engine->vel to 0 directly during its shut-off, so the crank speed has a
  // writer outside the drivetrain.
  std::unique_ptr<CarEngine> engine;
  std::unique_ptr<Turbo> turbo;
  std::unique_ptr<Clutch> clutchPlate;
  std::unique_ptr<Gearbox> gearbox;
  std::unique_ptr<Differential> frontDifferential, rearDifferential, centerDifferential;
  std::unique_ptr<DrivingAssists> assists;
  // Six zeros, the length of the default gearRatios.
  std::vector<float> gearSpeeds = std::vector<float>(6, 0.0f);
  bool gearSpeedsCalculated = false, averageRadiusCalculated = false, gearMaxSpeedsCalculated = false;

  // A new tuning field must be named here to become part of the record; otherwise it keeps its
  // default above until code changes it.
  VELMORA_FIELDS(Car, wheelModel, hubModel, automatic, clutchassist, TCS, ABS, drive, CGHeight, CGRear, CGRight,
                 inertia, useSimpleEngine, torqueScale, torqueCurve, idlethrottlePos, stallRPM, startRPM, idleRPM,
                 limitRPM, limitRPMlogic, maxTorque, torqueRPM, maxHP, powerRPM, engineInertia, engineBrakingCoef,
                 engineOrientation, turboSpoolUp, turboSpoolDn, turboMaxBoost, turboReferenceRpm, turboMaxRpm,
                 turboEfficiency, useSimpleDriveline, shiftUpRPM, shiftDownRPM, upshiftGripThershold,
                 downshiftGripThresh, shiftUpRate, shiftDownRateHighGear, shiftDownRateLowGear, ovalAdjustment,
                 shiftTime, timeToDeClutch, timeToClutch, autoClutchRPM, gearRatios, finalDriveRatio, clutchInertia,
                 clutchTorqueCapacity, differentialPreload, differentialPowerRatio, differentialCoastRatio, awdSplit,
                 diffPower4WDEffect, diffCoast4WDEffect, diffPreload4WDEffect, differentialInertia, brakePressure,
                 handbrakePressure, brakeBias, handbrakeBias, wheelsFront, wheelsRear, cockpitMode)

  static Friction::Coefficients PresetRearLateral();

  float Throttle() const { return newThrottle; }
  float Boost() const { return turbo ? turbo->boost : 0.0f; }
  float BoostPSI() const { return turbo ? turbo->boostPSI : 0.0f; }
  bool BoostBOV() const { return turbo ? turbo->bov : false; }
  // A missing gearbox also gives 0, so test the result before dividing by it.
  float GearRatio() const { return gearbox ? gearbox->GetGearRatio() : 0.0f; }
  float Power() const { return engine ? engine->powerKW : 0.0f; }
  float Torque() const { return engine ? engine->torque : 0.0f; }
  float RawTorque() const { return engine ? engine->rawTorque : 0.0f; }
  bool ClutchEngaged() const { return clutchPlate ? clutchPlate->engaged : false; }
  float SlipAngle() const;
  float SlipRatio() const;
  // Refers to the car's own list, not a copy: it must not outlive the car, and it shows later
  // changes.
  const std::vector<float>& GearSpeeds() const { return gearSpeeds; }
  bool Backfire() const { return engine ? engine->backfire : false; }
  void SetBackfire(bool on);
  float Backfirefactor() const { return engine ? engine->backfireFactor : 0.0f; }
  void SetBackfirefactor(float f);
  bool resetGearbox() const { return gearbox ? gearbox->resetGearbox : false; }
  void SetResetGearbox(bool on);

  std::string GearName(bool titles) const;
  void StartEngine();
  void UpdateWheels();
  void AddAntirollbar(CarWheel& a, CarWheel& b);
  void Reset();
  void RecalcGearSpeeds();
  void ApplyAWDIfSelected();

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionStay(const Collision& c) override;
  void OnCollisionExit(const Collision& c) override;

 private:
  void CalcBody();
  void UpdateEngine();
  void UpdateDriveline();
  void UpdateGearbox();
  float CalcEffectiveInertia() const;
  float CalcDifferentialVel();
  void CalcDifferentialTorque(float torque);
  bool Steppable() const;
  bool warnedUnsteppable_ = false;
  int griplessSteps_ = 0;
  Ref<CarController> hub_;
  bool hubLooked_ = false;
};

}  // namespace velmora
