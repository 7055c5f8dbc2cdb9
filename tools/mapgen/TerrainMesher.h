#pragma once
#include <memory>

#include "engine/core/Mesh.h"
#include "tools/mapgen/ChunkGrid.h"
#include "tools/mapgen/GroundColours.h"
#include "tools/mapgen/Heightfield.h"
#include "tools/mapgen/TerrainBuilder.h"

namespace velmora::mapgen {

// A chunk of the heightfield as a mesh at one level of detail: every 2^lod-th sample, smooth
// normals and ground colours from the full field, and a skirt hanging from its rim so that a
// neighbour at another level shows no crack.
class TerrainMesher {
 public:
  TerrainMesher(const Heightfield& field, const GroundInfo& info, const GroundColours& colours, const ChunkGrid& grid);

  std::shared_ptr<Mesh> Build(int chunk, int lod) const;

 private:
  const Heightfield& field_;
  const GroundInfo& info_;
  const GroundColours& colours_;
  const ChunkGrid& grid_;
};

}  // namespace velmora::mapgen
