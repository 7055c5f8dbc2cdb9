/*
 * Turns control points into a table of curve samples, each with position, unit direction and
 * running length, and answers lookups by distance from it. samples() fills the table on the first
 * lookup after Rebuild. Find maps a distance to two neighbouring samples and a blend between them;
 * the Local methods use that, and Point, Tangent and Up carry the result through the transform
 * into the world.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/spline/CatmullRom.h"

namespace velmora {

VELMORA_COMPONENT(Spline);

namespace {

// Dense samples about a metre apart: a straight lerp between them is off the curve by
// millimetres on the tightest bends a road has.
constexpr float kSampleStep = 1.0f;
// Floor for short segments: a 2 m chord gets 8 steps of about 0.25 m, a 20.5 m chord gets 21.
constexpr int kMinSamplesPerSegment = 8;

// The y axis less its part along the unit vector t. A vertical t leaves next to nothing of it, so
// z takes over.
glm::vec3 UpFor(const glm::vec3& t) {
  glm::vec3 u = glm::vec3(0, 1, 0) - glm::dot(glm::vec3(0, 1, 0), t) * t;
  if (glm::length(u) < 1e-4f) u = glm::vec3(0, 0, 1) - glm::dot(glm::vec3(0, 0, 1), t) * t;
  return glm::normalize(u);
}

}  // namespace

void Spline::SetPoints(std::vector<glm::vec3> controlPoints, bool closeIt) {
  points = std::move(controlPoints);
  closed = closeIt;
  Rebuild();
}

void Spline::Rebuild() {
  built_ = false;
  ++shapeStamp_;
  samples_.clear();
}

// Const, yet it fills the mutable cache: the first call after Rebuild must not overlap one from
// another thread.
const std::vector<Spline::Sample>& Spline::samples() const {
  if (built_) return samples_;
  built_ = true;
  samples_.clear();
  const int n = static_cast<int>(points.size());
  if (n == 0) return samples_;
  if (n == 1) {
    samples_.push_back({points[0], {0, 0, 1}, 0});
    return samples_;
  }
  const bool loop = isClosed();
  auto point = [&](int i) {
    if (loop) return points[static_cast<size_t>((i % n + n) % n)];
    // Past an open end the curve runs on straight.
    if (i < 0) return points[0] * 2.0f - points[1];
    // Mirrors the neighbour through the end point: last points at x 0 and 10 give 20.
    if (i >= n) return points[static_cast<size_t>(n - 1)] * 2.0f - points[static_cast<size_t>(n - 2)];
    return points[static_cast<size_t>(i)];
  };
  const int segments = loop ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const float chord = glm::length(point(i + 1) - point(i));
    const int steps = std::max(kMinSamplesPerSegment, static_cast<int>(std::ceil(chord / kSampleStep)));
    // k stops short of steps because u = 1 is the next segment's first sample; the very last point
    // is added after the loop.
    for (int k = 0; k < steps; ++k)
      samples_.push_back({CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), static_cast<float>(k) / steps),
                          {0, 0, 1}, 0});
  }
  samples_.push_back({loop ? points[0] : points.back(), {0, 0, 1}, 0});
  const size_t count = samples_.size();
  for (size_t k = 1; k < count; ++k) samples_[k].s = samples_[k - 1].s + glm::length(samples_[k].p - samples_[k - 1].p);
  // Central differences; a closed curve's last sample is its first one again.
  const size_t ring = loop ? count - 1 : count;
  for (size_t k = 0; k < count; ++k) {
    size_t a, b;
    if (loop) {
      // The closing sample maps to index 0 and so gets the first one's direction, which leaves no
      // kink at the seam.
      const size_t at = k % ring;
      a = (at + ring - 1) % ring;
      b = (at + 1) % ring;
    } else {
      a = k == 0 ? 0 : k - 1;
      b = std::min(k + 1, count - 1);
    }
    const glm::vec3 d = samples_[b].p - samples_[a].p;
    // Coinciding samples have no direction, so the previous one carries on.
    if (glm::length(d) > 1e-6f) samples_[k].t = glm::normalize(d);
    else if (k > 0) samples_[k].t = samples_[k - 1].t;
  }
  return samples_;
}

float Spline::length() const {
  const auto& s = samples();
  return s.empty() ? 0.0f : s.back().s;
}

// On a closed spline of length 100, 250 gives 50 and -30 gives 70. A tiny negative distance can
// round up to the length itself, which the last line turns into 0.
float Spline::Wrap(float distance) const {
  const float l = length();
  if (l <= 0.0f || !std::isfinite(distance)) return 0.0f;
  if (!isClosed()) return std::clamp(distance, 0.0f, l);
  float d = std::fmod(distance, l);
  if (d < 0.0f) d += l;
  return d >= l ? 0.0f : d;
}

float Spline::DistanceToParameter(float distance) const {
  const float l = length();
  return l > 0.0f && std::isfinite(distance) ? std::clamp(distance / l, 0.0f, 1.0f) : 0.0f;
}

Spline::Where Spline::Find(float distance) const {
  const auto& s = samples();
  if (s.size() < 2) return {0, 0.0f};
  const float d = Wrap(distance);
  // Finds the first sample beyond d and steps back one: with samples at 0, 1 and 2, d 1.25 gives i
  // 1 and f 0.25. At the very end i is held at the last pair, so i + 1 stays valid.
  auto it = std::upper_bound(s.begin(), s.end(), d, [](float v, const Sample& x) { return v < x.s; });
  size_t i = it == s.begin() ? 0 : static_cast<size_t>(it - s.begin()) - 1;
  i = std::min(i, s.size() - 2);
  const float span = s[i + 1].s - s[i].s;
  return {i, span > 0.0f ? std::clamp((d - s[i].s) / span, 0.0f, 1.0f) : 0.0f};
}

glm::vec3 Spline::LocalPoint(float distance) const {
  const auto& s = samples();
  if (s.empty()) return glm::vec3(0.0f);
  if (s.size() == 1) return s[0].p;
  const Where w = Find(distance);
  return glm::mix(s[w.i].p, s[w.i + 1].p, w.f);
}

glm::vec3 Spline::LocalTangent(float distance) const {
  const auto& s = samples();
  if (s.size() < 2) return {0, 0, 1};
  const Where w = Find(distance);
  const glm::vec3 t = glm::mix(s[w.i].t, s[w.i + 1].t, w.f);
  return glm::length(t) > 1e-6f ? glm::normalize(t) : s[w.i].t;
}

glm::vec3 Spline::LocalUp(float distance) const { return UpFor(LocalTangent(distance)); }

glm::vec3 Spline::Point(float distance) const { return transform()->TransformPoint(LocalPoint(distance)); }

glm::vec3 Spline::Tangent(float distance) const {
  const glm::vec3 t = transform()->TransformVector(LocalTangent(distance));
  return glm::length(t) > 1e-6f ? glm::normalize(t) : glm::vec3(0, 0, 1);
}

glm::vec3 Spline::Up(float distance) const {
  const glm::vec3 t = Tangent(distance);
  glm::vec3 u = transform()->TransformDirection(LocalUp(distance));
  // Tangent and up went through different transform calls and may no longer be square, so the part
  // along the tangent is taken out again.
  u -= glm::dot(u, t) * t;
  return glm::length(u) > 1e-6f ? glm::normalize(u) : UpFor(t);
}

// Projects the point onto every sample pair in local space, so the cost grows with the sample
// count; on a tie the first pair wins.
float Spline::NearestDistance(const glm::vec3& worldPoint) const {
  const auto& s = samples();
  if (s.size() < 2) return 0.0f;
  const glm::vec3 p = transform()->InverseTransformPoint(worldPoint);
  float best = 1e30f, at = 0.0f;
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const glm::vec3 ab = s[i + 1].p - s[i].p;
    const float len2 = glm::dot(ab, ab);
    const float u = len2 > 0.0f ? std::clamp(glm::dot(p - s[i].p, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 q = s[i].p + ab * u;
    const float d2 = glm::dot(p - q, p - q);
    if (d2 < best) {
      best = d2;
      at = s[i].s + (s[i + 1].s - s[i].s) * u;
    }
  }
  return Wrap(at);
}

}  // namespace velmora
