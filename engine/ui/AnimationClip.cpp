/*
 * Samples a curve by scanning its keys in order, so they must be sorted by time; an empty curve
 * gives 0.
 */
#include "engine/ui/AnimationClip.h"

namespace velmora {

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    if (t <= b.time) {
      float span = b.time - a.time;
      // Keys (0, 10) and (1, 20) give 15 at t = 0.5.
      return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
    }
  }
  return keys.back().value;
}

}  // namespace velmora
