#include "game/demo/DriftScoreCounter.h"

#include <cmath>

namespace velmora {

void DriftScoreCounter::CalcDriftScore(float deltaTime) {
  const float angle = std::fabs(carAngle);
  if (angle > detectAngle) {
    drift = true;
    driftComboTimer = comboTime;
  } else {
    drift = false;
    driftComboTimer -= deltaTime;
  }
  if (carCollided) driftPoints = 0.0f;
  if (drift) driftPoints += carSpeed * deltaTime * 0.1f * angle;
  if (driftComboTimer < 0.0f) {
    // Only a combo that earned points is a drift; idle frames would count one each otherwise.
    if (!carCollided && driftPoints > 0.0f) {
      driftCount += 1;
      driftTotalPoints += driftPoints;
    }
    driftComboTimer = 0.0f;
    driftPoints = 0.0f;
    driftCombo = true;
  } else {
    driftCombo = false;
  }
}

}  // namespace velmora
