#pragma once
#include "engine/reflect/Fields.h"

namespace velmora {

// One level of a speed camera, in the camera's level order.
struct SpeedTrap_CameraLevelsProfile {
  int TargetedSpeed = 0;  // km/h
  int XPPoints = 0;
  int StarsCount = 0;
  VELMORA_FIELDS(SpeedTrap_CameraLevelsProfile, TargetedSpeed, XPPoints, StarsCount)
};

}  // namespace velmora
