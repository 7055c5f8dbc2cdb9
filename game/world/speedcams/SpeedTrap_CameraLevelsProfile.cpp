/*
 * Turns a speed into a level count; the last matching level decides, hence the ascending order.
 */
#include "game/world/speedcams/SpeedTrap_CameraLevelsProfile.h"

namespace velmora {

// Strict: of levels 100, 150 and 200, a speed of 150 beats 1.
int SpeedTrap_CameraLevelsProfile::BeatenBy(const std::vector<SpeedTrap_CameraLevelsProfile>& levels, int speedKmh) {
  int level = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].TargetedSpeed < speedKmh) level = static_cast<int>(i) + 1;
  return level;
}

// Inclusive: a record of 150 holds 2 of them.
int SpeedTrap_CameraLevelsProfile::HeldBy(const std::vector<SpeedTrap_CameraLevelsProfile>& levels, int recordKmh) {
  int level = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (recordKmh >= levels[i].TargetedSpeed) level = static_cast<int>(i) + 1;
  return level;
}

}  // namespace velmora
