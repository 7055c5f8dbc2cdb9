#pragma once
#include <memory>
#include <vector>

#include "engine/core/Mesh.h"
#include "tools/mapgen/ChunkGrid.h"
#include "tools/mapgen/PropPlacer.h"
#include "tools/mapgen/RoadNetwork.h"

namespace velmora::mapgen {

// The minimap's own picture of each chunk, made from the same road lines: a sand ground, flat
// road ribbons and building outlines, laid out level far below the map so only the minimap's
// camera, which draws nothing else, sees it.
class MinimapLayer {
 public:
  static constexpr float kHeight = -200.0f;

  MinimapLayer(const MapSource& source, const RoadNetwork& roads, const std::vector<PropPlacer::Footprint>& footprints,
               const ChunkGrid& grid);
  std::vector<std::shared_ptr<Mesh>> chunks;

 private:
  void Flat(int chunk, const glm::vec2 (&corners)[4], float lift, const Color& colour);
  const ChunkGrid& grid_;
};

}  // namespace velmora::mapgen
