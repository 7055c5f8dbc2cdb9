#pragma once
#include <optional>
#include <vector>

#include "tools/mapgen/MapSource.h"
#include "tools/mapgen/RoadNetwork.h"
#include "tools/mapgen/Site.h"

namespace velmora::mapgen {

// Where the source's road spots and roadside sites land on the built roads.
class MapLayout {
 public:
  MapLayout(const MapSource& source, const RoadNetwork& roads, std::vector<MapViolation>& faults);

  // A spot's pose; none for a spot past its road's end (reported once, by the constructor).
  std::optional<RoadPath::Frame> Spot(const RoadSpot& spot) const;
  const RoadNetwork& roads() const { return roads_; }

  std::optional<Site> station, garage;  // fronts toward the road, +z away from it

 private:
  Site Beside(const StationSource& s) const;
  const RoadNetwork& roads_;
};

}  // namespace velmora::mapgen
