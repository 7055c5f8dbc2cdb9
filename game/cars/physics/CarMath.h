#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

// The few numbers and guards every part of the car simulation shares.
namespace velmora {

inline constexpr float kPi = std::numbers::pi_v<float>;
// Radians to degrees as the tuned model writes it.
inline constexpr float kRadToDeg = 57.29578f;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// A value that is not a finite number becomes 0.
inline float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace velmora
