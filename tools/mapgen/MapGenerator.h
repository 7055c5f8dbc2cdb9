#pragma once
#include <string>
#include <vector>

#include "game/world/map/MapViolation.h"

namespace velmora::mapgen {

// Turns a map source into its runtime scene and mesh pack under an output folder laid out by
// packaged path, then loads the written scene the way the game does and checks the map's rules on
// it. Nothing is left written when a rule is broken.
class MapGenerator {
 public:
  struct Summary {
    float areaKm2 = 0, roadsKm = 0;
    int respawnPoints = 0, markers = 0;
    long triangles = 0;
    std::string Line() const;
  };
  struct Result {
    std::vector<MapViolation> faults;
    Summary summary;
    bool ok() const { return faults.empty(); }
  };

  static Result Run(const std::string& sourceText, const std::string& outputDir);
};

}  // namespace velmora::mapgen
