/*
 * Holds the gameplay choices as integer indices in one comparable record. The page relies on the
 * comparison to notice when a check has changed a stored value.
 */
#pragma once

#include "engine/reflect/Record.h"

namespace velmora {

// The gameplay part of the settings file.
struct GameplaySettings_Database {
  int MilageUnitsIndx = 0;
  // ABS and TCS are on at 1 and off at 0.
  int ABSIndx = 0;
  int TCSIndx = 0;
  int FollowingCameraSensitivityIndx = 0;
  GameplaySettings_Database() = default;
  GameplaySettings_Database(int milageUnits, int abs, int tcs, int followingCameraSensitivity)
      : MilageUnitsIndx(milageUnits), ABSIndx(abs), TCSIndx(tcs),
        FollowingCameraSensitivityIndx(followingCameraSensitivity) {}
  bool operator==(const GameplaySettings_Database&) const = default;
  VELMORA_FIELDS(GameplaySettings_Database, MilageUnitsIndx, ABSIndx, TCSIndx, FollowingCameraSensitivityIndx)
};

}  // namespace velmora
