/*
 * Follows a car along a spline by searching only near its last known distance, first coarsely,
 * then finely.
 */
#include "tools/racelab/LineTracker.h"

#include <cmath>

#include "engine/spline/Spline.h"

namespace velmora {

LineTracker::LineTracker(const Spline* line, const glm::vec3& start) : line_(line) {
  if (!line_) return;
  at_ = line_->NearestDistance(start);
  // A car a little short of a closed line's start stands before it, not a lap on.
  if (line_->isClosed() && at_ > line_->length() / 2) at_ -= line_->length();
  Update(start);
}

// Compares squared distances on the ground plane, so a height difference has no say; ties keep the
// earlier point.
float LineTracker::Nearest(const glm::vec3& p, float from, float to, float step) const {
  float best = from, bestD = 1e30f;
  for (float s = from; s <= to; s += step) {
    const glm::vec3 d = line_->Point(s) - p;
    const float d2 = d.x * d.x + d.z * d.z;
    if (d2 < bestD) {
      bestD = d2;
      best = s;
    }
  }
  return best;
}

// Searches from 30 m behind to 60 m ahead in 1 m steps, then within 1 m of the best in 5 cm steps.
// A car that moves further between calls falls outside the window.
float LineTracker::Update(const glm::vec3& p) {
  if (!line_) return 0;
  const float coarse = Nearest(p, at_ - 30, at_ + 60, 1.0f);
  float s = Nearest(p, coarse - 1, coarse + 1, 0.05f);
  if (!line_->isClosed()) s = std::clamp(s, 0.0f, line_->length());
  const float moved = s - at_;
  at_ = s;
  const glm::vec3 on = line_->Point(line_->Wrap(s)), t = line_->Tangent(line_->Wrap(s)), d = p - on;
  // Positive to the right: with the tangent along +z, a car at +x gives a positive value.
  across_ = d.x * t.z - d.z * t.x;
  return moved;
}

}  // namespace velmora
