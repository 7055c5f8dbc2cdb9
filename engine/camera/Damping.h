#pragma once
#include <cmath>

namespace velmora {

// The fraction of a remaining gap to close this frame so that 99 % of it is closed after
// `seconds`, whatever the frame rate; no damping closes it at once.
inline float DampFraction(float seconds, float deltaTime) {
  if (seconds <= 0.0f) return 1.0f;
  if (deltaTime <= 0.0f) return 0.0f;
  constexpr float kLogResidual = 4.60517f;  // -ln(0.01)
  return 1.0f - std::exp(-kLogResidual * deltaTime / seconds);
}

}  // namespace velmora
