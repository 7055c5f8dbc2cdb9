#pragma once
#include "engine/core/Color.h"
#include "tools/mapgen/MapSource.h"
#include "tools/mapgen/Noise.h"

namespace velmora::mapgen {

// The colour of the ground at a point, from the palette: sand that darkens in the dune troughs,
// gravel patches, rock in strata on steep or raised ground, and packed verges beside roads.
class GroundColours {
 public:
  explicit GroundColours(const MapSource& source);

  struct Ground {
    glm::vec2 p;
    float height, slope, elevation;
    float fromRoad;  // metres from the nearest road's edge
  };
  Color At(const Ground& g) const;

 private:
  Noise noise_;
  float duneHeight_;
  Color sandLight_, sandDark_, gravel_, rockRed_, rockPale_, verge_;
};

}  // namespace velmora::mapgen
