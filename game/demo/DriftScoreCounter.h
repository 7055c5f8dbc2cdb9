#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// Drift points of one car: a drift lasts while the body slides past the detect angle, and its
// points are banked once no new drift has started for the combo time.
struct DriftScoreCounter {
  float detectAngle = 10.0f;
  float comboTime = 4.0f;

  float carAngle = 0.0f;
  float carSpeed = 0.0f;
  bool carCollided = false;

  bool drift = false;
  bool driftCombo = false;
  float driftComboTimer = 0.0f;
  float driftPoints = 0.0f;
  float driftTotalPoints = 0.0f;
  int driftCount = 0;

  VELMORA_FIELDS(DriftScoreCounter, detectAngle, comboTime, carAngle, carSpeed, carCollided, drift, driftCombo,
                 driftComboTimer, driftPoints, driftTotalPoints, driftCount)

  void CalcDriftScore(float deltaTime);
};

}  // namespace velmora
