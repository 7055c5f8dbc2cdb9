#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "tools/mapgen/RaceSource.h"
#include "tools/mapgen/RoadNetwork.h"

namespace velmora::mapgen {

// A race route laid over the built roads: its pieces' centre lines one after another, with a
// curve through each junction where the route changes road, sampled every two metres.
class RoutePath {
 public:
  static constexpr float kStep = 2.0f;

  struct Sample {
    glm::vec3 p;
    glm::vec2 t;       // unit, along travel
    float halfWidth;   // of the road under it (the wider one in a junction)
    bool dirt;
  };
  struct Frame {
    glm::vec3 position;
    glm::vec2 tangent, right;
    float yaw;  // degrees about +y, 0 along +z
    float halfWidth;
    bool dirt;
  };

  // The route, or none with a fault naming the route and its piece.
  static std::optional<RoutePath> Build(const RouteSource& source, const RoadNetwork& roads,
                                        std::vector<MapViolation>& faults);

  bool closed = false;
  std::vector<Sample> samples;

  float length() const;
  // At a distance along the route: clamped on an open one, wrapped on a closed one.
  Frame At(float s) const;
  // The bend's radius over 40 m around a distance (very large on a straight).
  float Radius(float s) const;
  // The narrowest half width along the route.
  float NarrowestHalfWidth() const;
};

}  // namespace velmora::mapgen
