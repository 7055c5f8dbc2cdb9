#pragma once
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// One level of a speed camera, in the camera's level order.
struct SpeedTrap_CameraLevelsProfile {
  int TargetedSpeed = 0;  // km/h
  int XPPoints = 0;
  int StarsCount = 0;
  VELMORA_FIELDS(SpeedTrap_CameraLevelsProfile, TargetedSpeed, XPPoints, StarsCount)

  // Levels a pass at this speed beats: up to the last one asking for less than it.
  static int BeatenBy(const std::vector<SpeedTrap_CameraLevelsProfile>& levels, int speedKmh);
  // Levels a stored record holds: up to the last one it reaches.
  static int HeldBy(const std::vector<SpeedTrap_CameraLevelsProfile>& levels, int recordKmh);
};

}  // namespace velmora
