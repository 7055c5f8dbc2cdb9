/*
 * Turns the input axes into pedals and smoothed steering and writes them into the Car. Each frame
 * finds the car if needed, passes on a gearbox reset and, unless AiInput is set, runs UpdateInput.
 * That pass reads the controls, shapes, assists and smooths the steering, derives the pedals and
 * ends in ApplyInput. Speed and Gear come back from the car at the very end, so the stopped test
 * at the start of a pass sees the previous pass's speed.
 */
#include "game/cars/physics/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PublishedControls.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarMath.h"
#include "game/cars/session/MapDragGauge.h"

namespace velmora {

VELMORA_COMPONENT(CarController);

// Each controller that wakes replaces the one before, so with several cars this is the latest to
// wake, not necessarily the player's.
void CarController::Awake() { instance = this; }

void CarController::Start() { _SetGearbox = true; }

void CarController::Update() {
  CollectCar();
  ResetGearboxStep();
  // An AI driver sets the axes in the physics step; its car applies them before each of its steps.
  if (!AiInput) UpdateInput();
}

// The search runs once even if it finds nothing, so the Car must be on the object by the first
// frame update.
void CarController::CollectCar() {
  if (carCollected) return;
  car = gameObject()->GetComponent<Car>();
  if (car) _AutoGearbox = car->automatic;
  carCollected = true;
}

void CarController::ResetGearboxStep() {
  if (!_ResetGearbox) return;
  _ResetGearbox = false;
  if (car) car->SetResetGearbox(true);
}

// Ends both shift pulses after the delay and sets the index back to 0, which lets the next
// up-shift reach the drag gauge.
void CarController::DisableGearbox(float seconds) {
  Invoke(seconds, [this] {
    _GearShiftUp = false;
    _GearShiftDown = false;
    DragRace_HUD_CalculateIndx = 0;
  });
}

void CarController::ReadPlayerControls() {
  const Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
  PublishedControls* controls = PublishedControls::current();
  if (!profile || !profile->isPlayer || AiInput || !controls || !controls->Publishes("Vehicle/Steering")) return;
  const float steer = controls->Value("Vehicle/Steering");
  const float throttleControl = controls->Value("Vehicle/Throttle");
  // With Sim_AiInput the player supplies steering and throttle, and the other axes stay with
  // whoever writes them. In drag mode Sim_AiInput blocks the player entirely; drag mode alone
  // blocks just the steering.
  if (Sim_AiInput && !isDragRaceMode) {
    _SteerAxis = steer;
    _ThrottleAxis = _ThrottleAndBrakeAxis = throttleControl;
    return;
  }
  if (Sim_AiInput) return;
  if (!isDragRaceMode) _SteerAxis = steer;
  _ThrottleAxis = throttleControl;
  _ThrottleAndBrakeAxis = throttleControl;
  _BrakeAxis = controls->Value("Vehicle/Brake");
  _ClutchAxis = controls->Value("Vehicle/Clutch");
  _HandbrakeAxis = controls->Value("Vehicle/Handbrake");
  if (controls->TakePress("Vehicle/ShiftUp")) {
    _GearShiftUp = true;
    if (isDragRaceMode && car) {
      Shift_RPM = static_cast<int>(car->rpm);
      DragRace_HUD_CalculateNow = true;
    }
    DisableGearbox(0.05f);
  }
  if (controls->TakePress("Vehicle/ShiftDown")) {
    _GearShiftDown = true;
    DisableGearbox(0.05f);
  }
}

void CarController::HandShiftToDragGauge() {
  MapDragGauge* gauge = MapDragGauge::current.get();
  // The request stays pending until a gauge in drag mode exists. An index of 1 marks this pulse as
  // delivered until DisableGearbox clears it.
  if (!gauge || !gauge->isDragRaceMode || !DragRace_HUD_CalculateNow || DragRace_HUD_CalculateIndx != 0) return;
  DragRace_HUD_CalculateNow = false;
  gauge->DragRace_HUD_CalculateNow = true;
  gauge->DragRace_HUD_Activate_PerfectShifting_Status = true;
  gauge->Shift_RPM = Shift_RPM;
  DragRace_HUD_CalculateIndx = 1;
}

void CarController::UpdateInput() {
  Car* c = car.get();
  if (!c || disableInput || disableInput2) return;
  // Holds the crank at 0 on every pass until the car's rpm also reads 0. Setting AiInput stops the
  // player's controls and the per-frame call, and it stays set after the shut-off ends.
  if (TurnOffEngineNow) {
    AiInput = true;
    _SteerAxis = 0.5f;
    _ThrottleAndBrakeAxis = 0.0f;
    _BrakeAxis = 0.0f;
    _HandbrakeAxis = 1.0f;
    if (c->engine) c->engine->vel = 0.0f;
    if ((!c->engine || c->engine->vel == 0.0f) && c->rpm == 0.0f) TurnOffEngineNow = false;
  }
  isCarFullyStopped = Speed < 3;
  ReadPlayerControls();
  HandShiftToDragGauge();
  if (_SetGearbox) {
    _SetGearbox = false;
    c->automatic = _AutoGearbox;
  }

  // The power softens small inputs and keeps the sign. At sensitivity 1 an axis of 0.5 becomes
  // 0.25; at 0.5 the exponent is 3 and it becomes 0.0625.
  const float shaped = _SteerAxis * std::pow(std::fabs(_SteerAxis), (1.0f - steerSensitivity) * 4.0f + 1.0f);
  SmoothSteering(AddSteerAssists(shaped));

  if (combinedAxis) {
    // One axis serves both pedals: -0.4 gives throttle 0 and brake 0.4.
    throttle = std::clamp(_ThrottleAndBrakeAxis, 0.0f, 1.0f);
    brake = std::clamp(-_ThrottleAndBrakeAxis, 0.0f, 1.0f);
  } else {
    throttle = std::clamp(_ThrottleAxis, 0.0f, 1.0f);
    brake = std::clamp(_BrakeAxis, 0.0f, 1.0f);
  }
  // In automatic reverse the brake control drives the car. The swap must come before
  // throttleInput, whose sign depends on it.
  if (c->automatic && c->gear == -1) std::swap(throttle, brake);
  handbrake = _HandbrakeAxis;
  throttleInput = std::clamp(throttle - brake, -1.0f, 1.0f);
  // A fully pulled handbrake also presses the clutch fully, which makes ApplyInput set
  // bybassShift.
  clutch = _HandbrakeAxis == 1.0f ? 1.0f : _ClutchAxis;
  ApplyInput();
}

// steerTime is the seconds from centre to full steering and steerReleaseTime those back to centre.
// With the defaults a 0.02 s frame moves 0.04 outwards or 0.08 back, and the move stops at the
// target instead of passing it.
void CarController::SmoothSteering(float target) {
  const float dt = Time::deltaTime();
  if (target < steering) {
    const float rate = steering > 0.0f ? steerReleaseTime : steerTime;
    steering -= dt / rate;
    if (steering < target) steering = target;
  } else if (target > steering) {
    const float rate = steering < 0.0f ? steerReleaseTime : steerTime;
    steering += dt / rate;
    if (steering > target) steering = target;
  }
  // A zero steering time means an instant response, never a non-number.
  if (!std::isfinite(steering)) steering = target;
}

// Needs a live car; UpdateInput has already tested for one.
void CarController::ApplyInput() {
  Car* c = car.get();
  c->throttle = throttle;
  c->throttleInput = throttleInput;
  c->clutch = clutch;
  c->brake = brake;
  c->steer = steering;
  c->bybassShift = clutch > 0.0f;
  c->handbrake = handbrake;
  c->shiftUp = _GearShiftUp;
  c->shiftDown = _GearShiftDown;
  Speed = static_cast<int>(c->Speed);
  Gear = c->gear;
}

float CarController::SlipAngle() const {
  const Car* c = car.get();
  const RigidBody* rb = c ? c->rigidbody.get() : nullptr;
  if (!rb) return 0.0f;
  const glm::vec3 v = rb->velocity(), f = transform()->forward();
  const float s = glm::length(v);
  // The cross product of heading and travel direction in the ground plane gives the sine of the
  // angle. Facing +z while moving equally along +x and +z gives about -0.785. The clamp keeps
  // rounding from pushing asin out of its domain.
  return s > 0.0f ? std::asin(std::clamp(f.x * v.z / s - f.z * v.x / s, -1.0f, 1.0f)) : 0.0f;
}

float CarController::AddSteerAssists(float steer) const {
  const Car* c = car.get();
  const RigidBody* rb = c ? c->rigidbody.get() : nullptr;
  if (!rb) return steer;
  const glm::vec3 v = rb->velocity();
  const float s = glm::length(v);
  if (steerSpeedAssist) {
    const float kmh = s * 3.6f;
    // Cuts steering with speed but leaves full steering whole. At 100 km/h with the default
    // sensitivity, 0.5 gets a factor of about 0.12; at 1 the arctangent is 0, so the factor is
    // capped to 1.
    const float factor =
        kmh <= 1.0f ? 1.0f
                    : (1.0f - (2.0f / kPi) * std::atan(kmh * 80.0f * (1.0f - steer * steer) * steerSpeedSens)) * 900.0f;
    steer *= std::min(factor, 1.0f);
  }
  if (steerLockAssist && c->wheels.size() >= 2) {
    const float alpha = SlipAngle();
    const float limit = 2.0f * (c->wheels[0]->peakAngle + c->wheels[1]->peakAngle) / 2.0f;
    // The limit fades in from 10 to 50 km/h: at 30 km/h half of the excess over it is removed.
    const float blend = std::clamp((s * 3.6f - 10.0f) / 40.0f, 0.0f, 1.0f);
    // A wheel without a steering lock gives no counter-steer instead of a division by zero.
    const float lock = c->wheels[0]->maxSteeringAngle;
    // Slip in radians becomes a share of the steering lock, with the sign turned: -0.1745 on a 40
    // degree lock gives 0.25, of which steeringLockAssist adds half by default.
    const float counter = s < 1.0f || lock == 0.0f ? 0.0f : alpha / (lock * (-kPi / 180.0f));
    // std::clamp needs its lower bound first, even if the peak angles are negative.
    const float lo = std::min(-limit, limit), hi = std::max(-limit, limit);
    steer = std::clamp(steeringLockAssist * counter + steer + blend * (std::clamp(steer, lo, hi) - steer), -1.0f, 1.0f);
  }
  return std::isfinite(steer) ? steer : 0.0f;
}

void CarController::SetAiPedals(float throttleAxis, float brakeAxis) {
  _ThrottleAxis = _ThrottleAndBrakeAxis = throttleAxis;
  _BrakeAxis = brakeAxis;
}

}  // namespace velmora
