#pragma once
#include <memory>
#include <vector>

#include "engine/core/Mesh.h"
#include "tools/mapgen/ChunkGrid.h"
#include "tools/mapgen/MapSource.h"
#include "tools/mapgen/Noise.h"
#include "tools/mapgen/RoadNetwork.h"

namespace velmora::mapgen {

// The roads of each chunk as ribbons across their section (shoulders, surface, painted lines),
// junction pads, and the two colliders the tyres tell apart: asphalt, and dirt (trails and
// shoulders). Mesh positions lie around the chunk's centre.
class RoadMesher {
 public:
  struct Chunk {
    // Drawn close up; at the next level with no lines; and at the coarsest levels, in long steps.
    std::shared_ptr<Mesh> near, far, distant;
    std::shared_ptr<Mesh> asphalt, dirt;  // colliders
  };

  RoadMesher(const MapSource& source, const RoadNetwork& roads, const ChunkGrid& grid);
  const Chunk& chunk(int index) const { return chunks_[static_cast<size_t>(index)]; }

 private:
  struct Strip {
    float u0, u1;  // metres right of the centre line
    Color colour;
    float drop0 = 0, drop1 = 0;  // metres below the surface at u0 and u1
    bool surface = true;         // part of the driven surface rather than the shoulder
  };
  enum class Level { Near, Far, Distant };
  std::vector<Strip> Section(const RoadPath& road, bool dash, Level level) const;
  void Ribbon(const RoadPath& road, int from, int to, Level level, bool dash);
  void Pad(const RoadNetwork::Junction& j);
  Chunk& At(glm::vec2 p);

  const MapSource& source_;
  const RoadNetwork& roads_;
  const ChunkGrid& grid_;
  Noise noise_;
  std::vector<Chunk> chunks_;
};

}  // namespace velmora::mapgen
