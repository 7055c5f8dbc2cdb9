#include "game/cars/physics/Differential.h"

#include <algorithm>

namespace velmora {

void Differential::CalcTorque(float T) {
  float L = 0.0f;
  if (powerRatio > 0.0f) {
    L = powerRatio * T;
    if (L < 0.0f) L = -coastRatio * powerRatio * T;
  }
  const float lo = std::min(-L, L), hi = std::max(-L, L);
  // Linearised backward Euler: the lock moves from the step's starting lock toward the formula's
  // value, the move divided by 1 + the lock's step gain, so it rests where the formula rests.
  const float stiffness = L + preloadTorque;
  const float gain = std::max(stiffness * lockResponse, 0.0f);
  const float k = std::clamp(((speed1 - speed2) * stiffness + gain * stepLock_) / (1.0f + gain), lo, hi);
  lock_ = k;
  torque1 = finalDrive * (1.0f - torqueSplit) * T - k;
  torque2 = finalDrive * torqueSplit * T + k;
}

void Differential::BeginStep() { stepLock_ = lock_; }

float Differential::CalcSpeed(float first, float second) {
  speed1 = first;
  speed2 = second;
  return (first + second) * finalDrive / 2.0f;
}

}  // namespace velmora
