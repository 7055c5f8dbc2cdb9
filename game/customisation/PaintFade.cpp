/*
 * Moves a value from 0 towards 1, covering a fixed share of the remaining distance at each step.
 */
#include "game/customisation/PaintFade.h"

#include <algorithm>

namespace velmora {

void PaintFade::Restart() {
  value_ = 0.0f;
  running_ = true;
}

void PaintFade::Stop() {
  value_ = 0.0f;
  running_ = false;
}

bool PaintFade::Step() {
  if (!running_) return false;
  // After n steps from 0 the value is 1 - 0.955^n: 0.045, then about 0.088, and past 0.98 at step
  // 85.
  value_ = std::clamp(value_ + (1.0f - value_) * kTransitionFactor, 0.0f, 1.0f);
  if (value_ < kEnd) return false;
  Stop();
  return true;
}

}  // namespace velmora
