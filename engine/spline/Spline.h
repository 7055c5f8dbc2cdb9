#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A curve through control points in its object's space (centripetal Catmull-Rom), looked up by
// distance along it in metres of that space. Open, or closed back to its first point (three points
// or more). Distances past the ends wrap on a closed spline and are clamped on an open one.
// Points changed by code take effect after Rebuild; SetPoints does both.
class Spline : public Component {
 public:
  std::vector<glm::vec3> points;
  bool closed = false;
  VELMORA_FIELDS(Spline, points, closed)

  void SetPoints(std::vector<glm::vec3> controlPoints, bool closeIt);
  void Rebuild();

  bool isClosed() const { return closed && points.size() >= 3; }
  // Changes on every Rebuild: with the transform's stamp it tells a caller that kept a lookup
  // whether the curve may have moved since.
  uint32_t shapeStamp() const { return shapeStamp_; }
  float length() const;
  float Wrap(float distance) const;
  // The share of the length at a distance, clamped to 0..1.
  float DistanceToParameter(float distance) const;

  glm::vec3 LocalPoint(float distance) const;
  // Unit direction of the curve.
  glm::vec3 LocalTangent(float distance) const;
  // Unit, square to the tangent, as near the object's own up as the tangent allows.
  glm::vec3 LocalUp(float distance) const;
  glm::vec3 Point(float distance) const;
  glm::vec3 Tangent(float distance) const;
  glm::vec3 Up(float distance) const;

  // The distance along the spline of the curve's point nearest a world point.
  float NearestDistance(const glm::vec3& worldPoint) const;

 private:
  struct Sample {
    glm::vec3 p, t;
    float s;
  };
  struct Where {
    size_t i;
    float f;
  };
  const std::vector<Sample>& samples() const;
  Where Find(float distance) const;

  mutable std::vector<Sample> samples_;
  mutable bool built_ = false;
  uint32_t shapeStamp_ = 0;
};

}  // namespace velmora
