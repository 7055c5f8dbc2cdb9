/*
 * Turns a road's control points into samples kStep apart and answers questions about them by
 * distance along the road. The constructor traces a dense curve, resamples it, derives the
 * tangents and files the samples in a grid for Nearest. Heights start at zero and are filled in
 * from outside, so heights read before that are flat. At, Nearest and MinRadius all take distance
 * as sample index times kStep. Points must not change afterwards without a new Index call.
 */
#include "tools/mapgen/RoadPath.h"

#include <algorithm>
#include <cmath>

#include "engine/spline/CatmullRom.h"

namespace velmora::mapgen {

namespace {

// Degrees from +z towards +x: (0, 1) gives 0 and (1, 0) gives 90.
float Yaw(glm::vec2 t) { return glm::degrees(std::atan2(t.x, t.y)); }

}  // namespace

// Keeps a pointer to the source road, which must outlive the path. An open road needs at least two
// control points, as its ends are extended from the neighbouring point.
RoadPath::RoadPath(const RoadSource& src, const std::vector<glm::vec2>& cp) : source(&src), halfWidth(src.width * 0.5f) {
  // A dense polyline first, then even steps along it.
  std::vector<glm::vec2> dense;
  const int n = static_cast<int>(cp.size());
  const int segments = src.closed ? n : n - 1;
  auto point = [&](int i) {
    if (src.closed) return cp[static_cast<size_t>((i % n + n) % n)];
    // The curve needs a point beyond each end, so the neighbour is mirrored: (0, 0) and (10, 0)
    // give (-10, 0).
    if (i < 0) return cp[0] * 2.0f - cp[1];
    if (i >= n) return cp[static_cast<size_t>(n - 1)] * 2.0f - cp[static_cast<size_t>(n - 2)];
    return cp[static_cast<size_t>(i)];
  };
  for (int i = 0; i < segments; ++i) {
    // About half a metre apart: a 20 m segment takes 40 steps, a 2 m one the minimum of 8.
    int steps = std::max(8, static_cast<int>(glm::length(point(i + 1) - point(i)) / 0.5f));
    for (int k = 0; k < steps; ++k)
      dense.push_back(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), static_cast<float>(k) / steps));
  }
  // Each segment stops short of its own end, so the curve's last point is added here.
  dense.push_back(src.closed ? dense.front() : cp.back());
  points.push_back(dense[0]);
  float carry = 0;
  for (size_t i = 1; i < dense.size(); ++i) {
    glm::vec2 a = dense[i - 1], b = dense[i];
    float len = glm::length(b - a);
    // The carry is the distance since the last sample. With a step of 2 m, a carry of 1.7 and a
    // piece of 0.5, the sample falls 0.6 along the piece and 0.2 is carried on.
    while (carry + len >= kStep && len > 0) {
      float f = (kStep - carry) / len;
      a = a + (b - a) * f;
      len = glm::length(b - a);
      carry = 0;
      points.push_back(a);
    }
    carry += len;
  }
  // A closed road's last sample would land on its first.
  if (src.closed && points.size() > 2 && glm::length(points.back() - points.front()) < kStep * 0.5f) points.pop_back();
  // Keeps an open road's exact end, even where the last step comes out shorter than the others.
  if (!src.closed && glm::length(points.back() - dense.back()) > 0.01f) points.push_back(dense.back());
  const int c = count();
  tangents.resize(points.size());
  for (int i = 0; i < c; ++i) {
    int a = src.closed ? (i - 1 + c) % c : std::max(i - 1, 0);
    int b = src.closed ? (i + 1) % c : std::min(i + 1, c - 1);
    glm::vec2 d = points[static_cast<size_t>(b)] - points[static_cast<size_t>(a)];
    // Neighbours at the same place have no direction, and normalising would give NaN.
    tangents[static_cast<size_t>(i)] = glm::length(d) > 0 ? glm::normalize(d) : glm::vec2(0, 1);
  }
  heights.assign(points.size(), 0.0f);
  Index();
}

// Counts whole steps to match the distances At takes: at 2 m a step, 11 samples make 20 m open and
// 22 m closed.
float RoadPath::length() const { return static_cast<float>(closed() ? count() : count() - 1) * kStep; }

RoadPath::Frame RoadPath::At(float s) const {
  const int c = count();
  float f = s / kStep;
  // Taking the remainder twice also wraps negative distances: with 100 samples, -4 m becomes
  // sample 98. Open roads clamp instead.
  if (closed()) f = std::fmod(std::fmod(f, static_cast<float>(c)) + c, static_cast<float>(c));
  else f = std::clamp(f, 0.0f, static_cast<float>(c - 1));
  int i = std::min(static_cast<int>(f), c - 1);
  int j = closed() ? (i + 1) % c : std::min(i + 1, c - 1);
  float u = f - static_cast<float>(i);
  auto I = static_cast<size_t>(i), J = static_cast<size_t>(j);
  glm::vec2 p = glm::mix(points[I], points[J], u);
  // The tiny nudge keeps the sum from being zero if two tangents cancel out.
  glm::vec2 t = glm::normalize(glm::mix(tangents[I], tangents[J], u) + glm::vec2(1e-6f, 0));
  float h = glm::mix(heights[I], heights[J], u);
  return {{p.x, h, p.y}, t, {t.y, -t.x}, Yaw(t)};
}

RoadPath::Frame RoadPath::Spot(const RoadSpot& spot) const {
  Frame f = At(spot.at);
  float lane = source->surface == RoadSource::Surface::Dirt ? 0.0f : halfWidth * 0.5f * static_cast<float>(spot.lane);
  // Turned round before the lane offset is applied, so a positive lane lies to the right of the
  // way the spot faces.
  if (spot.reverse) {
    f.tangent = -f.tangent;
    f.right = -f.right;
    f.yaw = Yaw(f.tangent);
  }
  f.position += glm::vec3(f.right.x, 0, f.right.y) * lane + glm::vec3(0, 0.5f, 0);
  return f;
}

void RoadPath::Index() {
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  gridMin_ = lo;
  gridW_ = static_cast<int>((hi.x - lo.x) / kCell) + 1;
  // The extra cell takes the points on the upper edge.
  gridH_ = static_cast<int>((hi.y - lo.y) / kCell) + 1;
  grid_.assign(static_cast<size_t>(gridW_) * gridH_, {});
  for (int i = 0; i < count(); ++i) {
    glm::vec2 c = (points[static_cast<size_t>(i)] - lo) / kCell;
    grid_[static_cast<size_t>(static_cast<int>(c.y) * gridW_ + static_cast<int>(c.x))].push_back(i);
  }
}

// Looks only at the grid cells around p. The cells cover a square wider than the radius, so the
// result can lie beyond it and callers must check the distance.
RoadPath::Near RoadPath::Nearest(glm::vec2 p, float radius) const {
  Near best;
  const int c = count();
  // Segments are filed under their first sample, which can be one step farther off than their
  // nearest point, hence the extra kStep.
  int x0 = static_cast<int>(std::floor((p.x - radius - kStep - gridMin_.x) / kCell));
  int x1 = static_cast<int>(std::floor((p.x + radius + kStep - gridMin_.x) / kCell));
  int z0 = static_cast<int>(std::floor((p.y - radius - kStep - gridMin_.y) / kCell));
  int z1 = static_cast<int>(std::floor((p.y + radius + kStep - gridMin_.y) / kCell));
  for (int z = std::max(z0, 0); z <= std::min(z1, gridH_ - 1); ++z)
    for (int x = std::max(x0, 0); x <= std::min(x1, gridW_ - 1); ++x)
      for (int i : grid_[static_cast<size_t>(z * gridW_ + x)]) {
        // The segment from this sample to the next.
        int j = closed() ? (i + 1) % c : i + 1;
        // An open road's last sample becomes a segment of no length, handled by the len2 test.
        if (j >= c) j = i;
        glm::vec2 a = points[static_cast<size_t>(i)], b = points[static_cast<size_t>(j)];
        glm::vec2 ab = b - a;
        float len2 = glm::dot(ab, ab);
        float u = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        float d = glm::length(p - (a + ab * u));
        if (d < best.distance) {
          best.distance = d;
          best.s = (static_cast<float>(i) + u) * kStep;
          best.height = glm::mix(heights[static_cast<size_t>(i)], heights[static_cast<size_t>(j)], u);
        }
      }
  return best;
}

// Radius is arc length over the angle turned: 10 m turning 0.5 radians gives 20 m. If no bend is
// found it returns 1e30 and leaves at untouched.
float RoadPath::MinRadius(float& at) const {
  float best = 1e30f;
  const int c = count();
  // Over 10 m so the two-metre sampling does not pass for a kink.
  const int span = 5;
  for (int i = 0; i < c; ++i) {
    int j = i + span;
    if (j >= c) {
      if (!closed()) break;
      j -= c;
    }
    // Rounding can push the dot product just past 1, where acos gives NaN.
    float turn = std::acos(std::clamp(glm::dot(tangents[static_cast<size_t>(i)], tangents[static_cast<size_t>(j)]), -1.0f, 1.0f));
    if (turn < 1e-4f) continue;
    float r = span * kStep / turn;
    if (r < best) {
      best = r;
      at = static_cast<float>(i) * kStep;
    }
  }
  return best;
}

}  // namespace velmora::mapgen
