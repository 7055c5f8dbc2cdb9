#pragma once
#include <glm/glm.hpp>

namespace velmora {

class Spline;

// Follows a car along a line: where it is along it and how far to the side, searched near where
// it was last time (a search of the whole line costs its every sample).
class LineTracker {
 public:
  LineTracker() = default;
  LineTracker(const Spline* line, const glm::vec3& start);

  // Moves to the point of the line nearest p; metres travelled along it since the last call
  // (a closed line counts on past its start).
  float Update(const glm::vec3& p);
  // Distance along the line and to the right of it (negative: left) at the last update.
  float at() const { return at_; }
  float across() const { return across_; }

 private:
  float Nearest(const glm::vec3& p, float from, float to, float step) const;
  const Spline* line_ = nullptr;
  float at_ = 0, across_ = 0;
};

}  // namespace velmora
