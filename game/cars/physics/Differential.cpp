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
  const float k = std::clamp((speed1 - speed2) * (L + preloadTorque), lo, hi);
  torque1 = finalDrive * (1.0f - torqueSplit) * T - k;
  torque2 = finalDrive * torqueSplit * T + k;
}

float Differential::CalcSpeed(float first, float second) {
  speed1 = first;
  speed2 = second;
  return (first + second) * finalDrive / 2.0f;
}

}  // namespace velmora
