#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "tools/mapgen/MapSource.h"

namespace velmora::mapgen {

// One road's centre line sampled every two metres along a centripetal Catmull-Rom curve through
// its control points, with a height per sample.
class RoadPath {
 public:
  static constexpr float kStep = 2.0f;

  RoadPath(const RoadSource& source, const std::vector<glm::vec2>& controlPoints);

  const RoadSource* source;
  float halfWidth;
  std::vector<glm::vec2> points;    // one per kStep
  std::vector<glm::vec2> tangents;  // unit, along travel
  std::vector<float> heights;

  int count() const { return static_cast<int>(points.size()); }
  float length() const;
  bool closed() const { return source->closed; }

  // The centre, direction and height at a distance along the road (clamped, or wrapped on a
  // closed road).
  struct Frame {
    glm::vec3 position;
    glm::vec2 tangent, right;  // right of travel in the plane
    float yaw;                 // degrees about +y, 0 along +z
  };
  Frame At(float s) const;
  // A road spot's pose: the lane's centre, 0.5 m above the surface.
  Frame Spot(const RoadSpot& spot) const;

  struct Near {
    float distance = 1e30f;
    float s = 0;  // distance along the road of the nearest point
    float height = 0;
  };
  // Nearest point of the centre line to p, looked for among samples within the radius.
  Near Nearest(glm::vec2 p, float radius) const;
  // Tightest bend: its radius and where it lies.
  float MinRadius(float& at) const;

 private:
  void Index();
  std::vector<std::vector<int>> grid_;
  glm::vec2 gridMin_{0};
  int gridW_ = 0, gridH_ = 0;
  static constexpr float kCell = 32.0f;
};

}  // namespace velmora::mapgen
