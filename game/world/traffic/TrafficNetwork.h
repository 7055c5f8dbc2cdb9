#pragma once
#include <glm/glm.hpp>

#include <unordered_map>
#include <vector>

namespace velmora {

class Engine;
class MapRoad;
class MapRoadJunction;
class Spline;
class Spline_Traffic_Lane_Director;

// The map's lanes as traffic drives them: every lane with the directors along it, every turn
// with the lane it joins and where, and the junctions cars yield at. Read once from the scene.
class TrafficNetwork {
 public:
  struct Gate {
    float at;  // distance along the lane
    Spline_Traffic_Lane_Director* director;
    int junction;  // -1 at a road's end
  };
  struct Lane {
    const Spline* spline;
    const MapRoad* road;
    float length;
    float cruise;  // m/s
    std::vector<Gate> gates;  // by distance
  };
  struct Turn {
    const Spline* exit;
    int exitLane;
    float exitAt;
    int junction;
  };
  struct Junction {
    glm::vec3 centre;
    float radius;
    const MapRoad* major;  // the road that runs through; the other yields
  };

  static constexpr float kCruise = 70.0f / 3.6f, kDirtCruise = 45.0f / 3.6f;

  void Build(const Engine& engine);

  std::vector<Lane> lanes;
  std::vector<Junction> junctions;
  float totalLength = 0;

  int LaneOf(const Spline* s) const;
  const Turn* TurnOf(const Spline* s) const;
  // The first gate past a distance on a lane (wrapping on a closed one), and how far ahead it is.
  const Gate* NextGate(int lane, float s, float& ahead) const;

 private:
  std::unordered_map<const Spline*, int> laneIndex_;
  std::unordered_map<const Spline*, Turn> turns_;
};

}  // namespace velmora
