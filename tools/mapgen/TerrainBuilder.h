#pragma once
#include <vector>

#include "tools/mapgen/Heightfield.h"
#include "tools/mapgen/MapSource.h"
#include "tools/mapgen/Noise.h"
#include "tools/mapgen/RoadNetwork.h"
#include "tools/mapgen/Site.h"

namespace velmora::mapgen {

// What lies nearest each terrain sample: the road (or none), how far from its edge, and how far
// the ground stands above the smooth ground level (rock walls, mesas).
struct GroundInfo {
  std::vector<int> road;          // index into the network, -1 for none within reach
  std::vector<float> fromEdge;    // metres from that road's edge (negative on it)
  std::vector<float> elevation;   // metres above the ground level
};

// Shapes the heightfield: a smooth ground level with swells and flat areas, wind-made dunes, buttes,
// mesa walls along the border, canyon walls beside canyon roads, then every road's corridor
// levelled to its profile just below the road surface.
class TerrainBuilder {
 public:
  static constexpr float kUnderRoad = 0.3f;  // the ground lies this far below a road surface
  static constexpr float kShoulder = 1.5f;   // width of the sloping shoulder beside a road

  explicit TerrainBuilder(const MapSource& source);

  float GroundLevel(glm::vec2 p) const;
  void Build(const RoadNetwork& roads, Heightfield& out, GroundInfo& info) const;
  // Levels a roadside site's footprint (x across, z from 0 outward) to just below its origin.
  void LevelSite(Heightfield& h, const Site& site, glm::vec2 extent) const;

 private:
  float Natural(glm::vec2 p) const;
  void CanyonWalls(const RoadNetwork& roads, Heightfield& h) const;
  void Corridors(const RoadNetwork& roads, Heightfield& h, GroundInfo& info) const;
  float FlatWeight(glm::vec2 p, float& height) const;

  const TerrainSource& t_;
  Noise noise_;
  std::vector<float> flatHeights_;
};

}  // namespace velmora::mapgen
