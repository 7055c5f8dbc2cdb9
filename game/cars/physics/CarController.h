#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;

// A car's input hub: six axes, written by the player's controls or by whoever drives the car
// (AI, network, scripts), turned into the car's pedals and smoothed steering: every frame for the
// player's controls, before every physics step of the car while AiInput is set.
class CarController : public Component {
 public:
  static inline Ref<CarController> instance;

  Ref<Car> car;
  bool combinedAxis = true;
  float steerSpeedSens = 0.8f;
  float steerSpeedMin = 1.0f, steerSpeedMax = 160.0f;
  float steerSensitivity = 1.0f;
  float steerTime = 0.5f;
  float steerReleaseTime = 0.25f;
  float steeringLockAssist = 0.5f;
  bool AiInput = false;
  bool Sim_AiInput = false;
  bool isDragRaceMode = false;
  float _SteerAxis = 0.0f;
  float _ThrottleAxis = 0.0f;
  float _ThrottleAndBrakeAxis = 0.0f;
  float _BrakeAxis = 0.0f;
  float _ClutchAxis = 0.0f;
  float _HandbrakeAxis = 0.0f;
  bool isCarFullyStopped = false;
  bool _AutoGearbox = true;
  bool _SetGearbox = false;
  bool _ResetGearbox = false;
  bool DragRace_HUD_CalculateNow = false;
  int DragRace_HUD_CalculateIndx = 0;
  int Shift_RPM = 0;
  bool _GearShiftUp = false, _GearShiftDown = false;
  int Speed = 0;
  int Gear = 0;
  int OldGear = 0, GearIndx = 0, GearsLength = 0;
  bool showInfos = false;
  bool disableInput = false, disableInput2 = false;
  float clutch = 0.0f, brake = 0.0f, throttle = 0.0f, throttleInput = 0.0f, steering = 0.0f, handbrake = 0.0f;
  float steeringSmooth = 0.0f;
  bool shiftUp = false, shiftDown = false;
  bool steerSpeedAssist = true;
  bool steerLockAssist = true;
  bool carCollected = false;
  bool TurnOffEngineNow = false;

  VELMORA_FIELDS(CarController, combinedAxis, steerSpeedSens, steerSpeedMin, steerSpeedMax, steerSensitivity,
                 steerTime, steerReleaseTime, steeringLockAssist, AiInput, showInfos, steerSpeedAssist,
                 steerLockAssist)

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateInput();
  void ApplyInput();
  float AddSteerAssists(float steer) const;
  // The angle from where the car points to where it moves (radians, 0 without a body or motion).
  float SlipAngle() const;
  void DisableGearbox(float seconds);
  // An AI driver's throttle and brake, on both throttle paths the car may read.
  void SetAiPedals(float throttleAxis, float brakeAxis);

 private:
  void CollectCar();
  void ResetGearboxStep();
  void ReadPlayerControls();
  // A drag-mode up-shift's engine speed goes to the drag gauge, once per shift pulse.
  void HandShiftToDragGauge();
  void SmoothSteering(float target);
};

}  // namespace velmora
