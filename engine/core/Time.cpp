/*
 * Derives the fixed step from the time scale: 0.5 halves it, and a negative scale counts as 0.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace velmora {

void Time::SetTimeScale(float scale) {
  timeScale_ = std::max(0.0f, scale);
  fixedDeltaTime_ = kBaseFixedDelta * timeScale_;
}

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = fixedTime_ = 0;
  timeScale_ = 1;
  fixedDeltaTime_ = kBaseFixedDelta;
  frameCount_ = 0;
  inFixed_ = false;
}

}  // namespace velmora
