#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

// Zero up to float precision: |x| below the larger of 1e-6 × |x| and 8 × the smallest positive float.
inline bool ApproximatelyZero(float x) {
  return std::fabs(x) < std::max(1e-6f * std::fabs(x), 8.0f * std::numeric_limits<float>::min());
}

}  // namespace velmora
