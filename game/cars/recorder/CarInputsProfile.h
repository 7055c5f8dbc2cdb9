#pragma once
#include "engine/reflect/Record.h"
#include "game/cars/recorder/Vector3Record.h"

namespace velmora {

// One recorded physics step of a take: when, where the car was, and its five input axes.
struct CarInputsProfile {
  float ClipTime = 0;  // seconds, to the millisecond
  Vector3Record CarPosition, CarRotation;  // world position; local Euler angles in degrees
  float _SteerAxis = 0, _ThrottleAxis = 0, _ThrottleAndBrakeAxis = 0, _BrakeAxis = 0, _HandbrakeAxis = 0;
  bool operator==(const CarInputsProfile&) const = default;
  VELMORA_FIELDS(CarInputsProfile, ClipTime, CarPosition, CarRotation, _SteerAxis, _ThrottleAxis,
                 _ThrottleAndBrakeAxis, _BrakeAxis, _HandbrakeAxis)
};

}  // namespace velmora
