#include "engine/render/ToneMapping.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// (x (a x + b)) / (x (c x + d) + e), scaled so that it tends to 1.
constexpr float kA = 2.51f, kB = 0.03f, kC = 2.43f, kD = 0.59f, kE = 0.14f, kScale = kC / kA;

float Curve(float x) {
  x = std::max(x, 0.0f);
  return kScale * (x * (kA * x + kB)) / (x * (kC * x + kD) + kE);
}

float Uncurve(float y) {
  y = std::clamp(y, 0.0f, 0.99999f);
  if (y <= 0.0f) return 0.0f;
  // y (c x^2 + d x + e) = s (a x^2 + b x), with s a = c.
  float qa = kC * (y - 1.0f), qb = y * kD - kScale * kB, qc = y * kE;
  return (-qb - std::sqrt(qb * qb - 4.0f * qa * qc)) / (2.0f * qa);
}
}  // namespace

glm::vec3 ToneMapping::Apply(const glm::vec3& c) { return {Curve(c.x), Curve(c.y), Curve(c.z)}; }

glm::vec3 ToneMapping::Inverse(const glm::vec3& c) { return {Uncurve(c.x), Uncurve(c.y), Uncurve(c.z)}; }

}  // namespace velmora
