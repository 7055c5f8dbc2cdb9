#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/mapgen/RoadPath.h"

namespace velmora::mapgen {

// Every road of the map in source order, which is also their rank where two meet: a road keeps
// its own height profile and lines through a junction, the later road takes its height there
// and stops short of it, and a flat pad fills the meeting.
class RoadNetwork {
 public:
  struct Junction {
    int road, other;  // the later road and the one it meets
    glm::vec3 at;
    float radius;
  };

  // groundLevel gives the smooth ground the roads follow before their profiles are eased.
  RoadNetwork(const MapSource& source, const std::function<float(glm::vec2)>& groundLevel,
              std::vector<MapViolation>& faults);

  std::vector<RoadPath> roads;
  std::vector<Junction> junctions;

  const RoadPath* Find(const std::string& id) const;
  float TotalLength() const;
  // True when a segment of a road from sample i lies inside an earlier road it meets.
  bool Trimmed(int road, int sample) const { return trimmed_[static_cast<size_t>(road)][static_cast<size_t>(sample)]; }

 private:
  void Profile(int index, const std::function<float(glm::vec2)>& groundLevel);
  std::vector<std::vector<bool>> trimmed_;
};

}  // namespace velmora::mapgen
