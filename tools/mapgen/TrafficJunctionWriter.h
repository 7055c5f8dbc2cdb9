#pragma once
#include <string>

#include "tools/mapgen/RoadNetwork.h"
#include "tools/mapgen/SceneWriter.h"

namespace velmora::mapgen {

// The ways traffic leaves its lane: at each junction a turn path from every lane that reaches it
// into the other road's lanes, at each open road end a U-turn onto the lane back, and a director
// on every lane that may leave, naming its straight way and its turn. Traffic keeps right: a lane
// with a turn to either side takes the right one, which crosses no oncoming lane.
class TrafficJunctionWriter {
 public:
  // Turns start this far before the junction's pad.
  static constexpr float kApproach = 6.0f;

  explicit TrafficJunctionWriter(const RoadNetwork& roads) : roads_(roads) {}
  // Adds the turns and directors under the scene's road group, which RoadLinesWriter wrote.
  void Write(SceneWriter::Json& root);
  int turns = 0, directors = 0;

 private:
  struct LaneEnd {
    int road;
    bool forward;
    glm::vec3 at;
    glm::vec2 heading;
  };
  std::string LanePath(int road, bool forward) const;
  // Where a lane stands at a distance along its road, and which way it runs there.
  LaneEnd Lane(int road, bool forward, float u) const;
  // A gentle curve between two lane points, as spline points.
  static SceneWriter::Json Curve(const LaneEnd& from, const LaneEnd& to);
  SceneWriter::Json Turn(const std::string& name, const LaneEnd& from, const LaneEnd& to);

  const RoadNetwork& roads_;
  std::string base_;
};

}  // namespace velmora::mapgen
