/*
 * Checks the source's road spots against the lengths of the built roads and works out where the
 * gas station and garage stand. The constructor reports faults to the caller's list and fills both
 * sites through Beside, while Spot answers later queries. The road network is kept by reference,
 * so it must outlive the layout.
 */
#include "tools/mapgen/MapLayout.h"

#include <cmath>

#include "tools/mapgen/TerrainBuilder.h"

namespace velmora::mapgen {

MapLayout::MapLayout(const MapSource& source, const RoadNetwork& roads, std::vector<MapViolation>& faults)
    : roads_(roads) {
  auto check = [&](const RoadSpot& s, const std::string& what) {
    const RoadPath* r = roads.Find(s.road);
    // An unknown road is passed over, as MapSource::Parse reports those. The 1 cm of slack lets a
    // spot sit at the road's very end despite rounding.
    if (r && (s.at > r->length() + 0.01f))
      faults.push_back({"source", what, "lies " + std::to_string(static_cast<int>(s.at)) + " m along road " + s.road +
                                            ", which is " + std::to_string(static_cast<int>(r->length())) + " m long"});
  };
  for (size_t i = 0; i < source.starts.size(); ++i) check(source.starts[i], "start position " + std::to_string(i));
  if (source.tutorialStart) check(*source.tutorialStart, "tutorial start");
  for (const auto& c : source.speedCameras) check(c.spot, "speed camera " + c.id);
  for (size_t i = 0; i < source.objectives.size(); ++i) check(source.objectives[i].spot, "objective " + std::to_string(i));
  for (size_t i = 0; i < source.dialogues.size(); ++i) check(source.dialogues[i].spot, "dialogue " + std::to_string(i));
  for (size_t i = 0; i < source.obstacles.size(); ++i) check(source.obstacles[i].spot, "obstacle row " + std::to_string(i));
  // Props are solid: one on a road or its shoulder stands in the cars' way.
  for (size_t i = 0; i < source.props.size(); ++i)
    for (const RoadPath& r : roads.roads) {
      const float clear = r.halfWidth + TerrainBuilder::kShoulder;
      if (r.Nearest(source.props[i].at, clear).distance < clear) {
        faults.push_back({"source", "prop " + std::to_string(i), "stands on road " + r.source->id});
        // One fault per prop is enough, even where roads cross.
        break;
      }
    }
  if (source.gasStation) {
    check(source.gasStation->spot, "gas station");
    station = Beside(*source.gasStation);
  }
  if (source.garage) {
    check(source.garage->spot, "garage");
    garage = Beside(*source.garage);
  }
}

std::optional<RoadPath::Frame> MapLayout::Spot(const RoadSpot& spot) const {
  const RoadPath* r = roads_.Find(spot.road);
  if (!r) return std::nullopt;
  return r->Spot(spot);
}

Site MapLayout::Beside(const StationSource& s) const {
  const RoadPath* r = roads_.Find(s.spot.road);
  if (!r) return {};
  RoadPath::Frame f = r->At(s.spot.at);
  glm::vec2 away = f.right * static_cast<float>(s.side);
  // Measured from the centre line, so a half width of 6 m and a setback of 6 m put the site 12 m
  // plus the shoulder out.
  glm::vec2 at = glm::vec2(f.position.x, f.position.z) + away * (r->halfWidth + TerrainBuilder::kShoulder + s.setback);
  // The heading is clockwise from +z: away = (1, 0) gives 90 degrees. The last value leaves out
  // the half width, as it counts from the road's edge.
  return {{at.x, f.position.y, at.y}, glm::degrees(std::atan2(away.x, away.y)), TerrainBuilder::kShoulder + s.setback};
}

}  // namespace velmora::mapgen
