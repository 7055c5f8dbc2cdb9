#pragma once
#include <memory>

#include "engine/core/Mesh.h"
#include "tools/mapgen/MapSource.h"
#include "tools/mapgen/PropParts.h"
#include "tools/mapgen/Rng.h"

namespace velmora::mapgen {

// Props made of primitives in the palette's colours, each built at the parts' current transform
// with its base on the ground, its front facing +z.
class PropKit {
 public:
  explicit PropKit(const MapSource& source) : s_(source) {}

  void Cactus(PropParts& p, Rng& rng, float scale) const;
  void Rock(PropParts& p, Rng& rng, float scale, bool solid) const;
  void Bush(PropParts& p, Rng& rng, float scale) const;
  void TelephonePole(PropParts& p) const;
  // The head hangs over +x at the given reach, 7 m up.
  void LampPost(PropParts& p, float reach) const;
  static glm::vec3 LampHead(float reach) { return {reach, 6.9f, 0.0f}; }
  void Sign(PropParts& p, Rng& rng) const;
  void Billboard(PropParts& p, Rng& rng) const;
  void WaterTower(PropParts& p) const;
  void RadioMast(PropParts& p) const;
  void Building(PropParts& p, Rng& rng, glm::vec3 size) const;
  // The station and the garage stand with the road along x and their fronts toward -z.
  // The paving of each starts at the road's edge, toRoad metres in front of the site's origin.
  void GasStation(PropParts& p, float toRoad) const;
  void Garage(PropParts& p, float toRoad) const;
  void SpeedCameraPole(PropParts& p) const;

  // Stand-alone meshes, their origin at the base.
  std::shared_ptr<Mesh> Cone() const;
  std::shared_ptr<Mesh> Barrel() const;
  std::shared_ptr<Mesh> Star() const;
  // A flat disc for the minimap, in the xy plane and seen from both sides.
  std::shared_ptr<Mesh> Icon(const std::string& colour, float radius) const;
  // A race start's pin: a drop standing on its tip at the origin, 3.6 m tall.
  std::shared_ptr<Mesh> RacePin(const std::string& colour) const;
  // A race start's board on its post, facing +z, and the mark it shows once the race is won.
  std::shared_ptr<Mesh> RaceBoard(const std::string& colour) const;
  std::shared_ptr<Mesh> RaceDone() const;
  // Two chequered flags on poles either side of a road of that half width, across x.
  std::shared_ptr<Mesh> StartFlags(float halfWidth) const;


  // Zones of the station and garage in their own frame: centre and size.
  static constexpr glm::vec3 kStationZone{0, 2.5f, 14}, kStationZoneSize{26, 5, 12};
  static constexpr glm::vec3 kGarageZone{0, 2, 4.5f}, kGarageZoneSize{8, 4, 7};
  static constexpr glm::vec2 kStationExtent{48, 38}, kGarageExtent{22, 24};

 private:
  Color C(const char* name) const { return s_.Colour(name); }
  void Box(MeshBuilder& b, const char* colour, glm::vec3 centre, glm::vec3 size) const;
  void Paving(PropParts& p, float halfWidth, float from, float to) const;
  const MapSource& s_;
};

}  // namespace velmora::mapgen
