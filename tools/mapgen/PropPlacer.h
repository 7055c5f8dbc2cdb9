#pragma once
#include <vector>

#include "tools/mapgen/ChunkGrid.h"
#include "tools/mapgen/Heightfield.h"
#include "tools/mapgen/MapLayout.h"
#include "tools/mapgen/PropKit.h"
#include "tools/mapgen/TerrainBuilder.h"

namespace velmora::mapgen {

// Stands the map's props where the source and the roads put them, each chunk's into its own parts:
// the town's buildings along its streets, the gas station and the garage, billboards and landmarks,
// poles and lamps beside the roads and camera poles. The scattered cacti, rocks and bushes are
// copies of a few shapes of each kind, drawn as instances; their solid parts join the chunks'.
class PropPlacer {
 public:
  struct Prototype {
    std::string name;
    std::shared_ptr<Mesh> mesh, solid;
    float drawDistance;
    bool shadows;
    struct Copy {
      glm::vec3 at;
      float yaw, scale;
    };
    std::vector<Copy> copies;
  };
  struct Footprint {
    glm::vec2 centre, size;
    float yaw;
    const char* colour;  // its palette name on the minimap
  };

  PropPlacer(const MapSource& source, const MapLayout& layout, const Heightfield& field, const GroundInfo& info,
             const ChunkGrid& grid);

  std::vector<PropParts> props;        // per chunk
  std::vector<Prototype> prototypes;   // scatter shapes with their copies
  std::vector<Mesh> scatterSolid;      // per chunk: the copies' solid parts
  std::vector<glm::vec3> lamps;        // lamp heads
  std::vector<Footprint> footprints;   // buildings, seen from above

 private:
  template <class F>
  void Place(std::vector<PropParts>& into, glm::vec3 at, float yaw, F build);
  float FromRoad(glm::vec2 p) const;
  bool Reserved(glm::vec2 p, float margin) const;
  void Town(const TownSource& town);
  void Sites();
  void Authored();
  void Roadside();
  void Scatter(const ScatterRule& rule);
  Prototype& ShapeOf(const std::string& kind, int variant);

  const MapSource& source_;
  const MapLayout& layout_;
  const Heightfield& field_;
  const GroundInfo& info_;
  const ChunkGrid& grid_;
  PropKit kit_;
};

}  // namespace velmora::mapgen
