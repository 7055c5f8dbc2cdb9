#pragma once
#include <string>
#include <vector>

#include "game/world/map/MapViolation.h"

namespace velmora::mapgen {

// Turns a map source into its runtime scene and mesh pack under an output folder laid out by
// packaged path, then loads the written scene the way the game does and checks the map's rules on
// it, and every race template it wrote with the races' rules. Nothing is left written when a
// rule is broken.
class MapGenerator {
 public:
  struct Summary {
    float areaKm2 = 0, roadsKm = 0;
    int respawnPoints = 0, markers = 0, races = 0, raceIcons = 0;
    long triangles = 0;
    std::string Line() const;
  };
  struct Result {
    std::vector<MapViolation> faults;
    Summary summary;
    bool ok() const { return faults.empty(); }
  };

  // racesText is the races' source the map names (none: a map without races).
  static Result Run(const std::string& sourceText, const std::string& outputDir, const std::string& racesText = {});
  // The same from the map's source file, reading the races' source it names beside it.
  static Result RunFile(const std::string& sourcePath, const std::string& outputDir);
};

}  // namespace velmora::mapgen
