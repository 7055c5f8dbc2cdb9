#pragma once
#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"
#include "game/world/map/MapViolation.h"

namespace velmora::mapgen {

// The hand-written description of a map, read with every number range-checked. Distances are
// metres, headings degrees clockwise from +z, positions [x, z] on the map's square centred on
// the origin.

// A place on a road: a distance along it and a lane (-1 left, 0 centre, 1 right of travel).
struct RoadSpot {
  std::string road;
  float at = 0;
  int lane = 1;
  bool reverse = false;  // facing against the road's direction
};

struct RoadSource {
  enum class Surface { Asphalt, Dirt };
  enum class Lines { None, Highway, Street };
  std::string id;
  Surface surface = Surface::Asphalt;
  Lines lines = Lines::Highway;
  float width = 12;
  bool closed = false;
  std::vector<glm::vec2> points;
  std::string from, to;  // roads whose nearest point the first and last points snap to
  float canyonHeight = 0;  // walls raised beside the road
  float canyonFrom = 0, canyonTo = 0;
  float polesEvery = 0;  // telephone poles beside the road
  float polesOffset = 12;
};

struct FlatArea {
  glm::vec2 min{0}, max{0};
  float falloff = 40;
};

struct Butte {
  glm::vec2 at{0};
  float radius = 100, height = 40;
};

struct TerrainSource {
  float size = 4096, spacing = 4, chunk = 512;
  int lods = 4;
  uint32_t seed = 1;
  float baseHeight = 0;
  float swellHeight = 6, swellSize = 700;
  float duneHeight = 4, duneSize = 90, windHeading = 60;
  float mesaInset = 200, mesaHeight = 70;
  // Screen heights from which each level of detail shows (the last one to the horizon).
  std::vector<float> lodHeights{1.0f, 0.5f, 0.22f, 0.0f};
  std::vector<Butte> buttes;
  std::vector<FlatArea> flats;
};

struct StationSource {
  RoadSpot spot;
  int side = 1;  // 1: right of the road, -1: left
  float setback = 6;
};

struct SpeedCameraSource {
  std::string id;
  RoadSpot spot;
  std::vector<int> levels;  // km/h
};

struct ObjectiveSource {
  RoadSpot spot;
  std::string message;
  bool enable = false, disable = false, slowMotion = false;
};

struct DialogueSource {
  RoadSpot spot;
  int first = 0, last = 0;
  bool holdCar = false;
};

struct ObstacleRow {
  enum class Kind { Cone, Barrel };
  Kind kind = Kind::Cone;
  RoadSpot spot;  // the first one; lane is ignored
  float offset = 0;  // metres right of the centre line
  int count = 1;
  float every = 3;
  float weight = 4;
};

struct PropSource {
  std::string kind;  // billboard, water_tower, sign, radio_mast
  glm::vec2 at{0};
  float heading = 0;
};

struct TownSource {
  glm::vec2 min{0}, max{0};
  float lot = 26;
  float minHeight = 4, maxHeight = 12;
  uint32_t seed = 1;
};

struct ScatterRule {
  std::string kind;  // cactus, rock, boulder, bush
  float perKm2 = 0;
  float minScale = 1, maxScale = 1;
  float avoidRoad = 10;
  float maxSlope = 0.6f;
  uint32_t seed = 1;
};

struct Viewpoint {
  std::string name;
  glm::vec3 position{0}, lookAt{0};
};

struct Environment {
  glm::vec3 sunRotation{40, 135, 0};
  Color sunColor{1, 0.93f, 0.8f};
  // Ambient light from the sky above, the horizon and the ground below.
  Color ambientSky{0.5f, 0.58f, 0.72f}, ambientEquator{0.62f, 0.58f, 0.52f}, ambientGround{0.5f, 0.42f, 0.32f};
  float sunIntensity = 1.1f, sunSize = 1.5f;
  float shadowStrength = 0.7f;
  float skyHaze = 0.0f;
  Color skyTop{0.2f, 0.42f, 0.75f}, skyHorizon{0.86f, 0.8f, 0.7f}, skyGround{0.7f, 0.58f, 0.42f};
  Color fogColor{0.86f, 0.8f, 0.7f};
  float fogDensity = 0.0003f;
};

struct MapSource {
  std::string scene;
  std::string pack;  // packaged path of the generated meshes
  std::map<std::string, std::string> materials;  // ground, road, painted, star, minimap
  std::map<std::string, Color> palette;
  TerrainSource terrain;
  Environment environment;
  std::vector<RoadSource> roads;
  std::vector<RoadSpot> starts;
  std::optional<RoadSpot> tutorialStart;
  float respawnEvery = 100;
  float borderInset = 240, borderThickness = 40, borderHeight = 120;
  bool border = true;
  std::optional<StationSource> gasStation, garage;
  std::vector<SpeedCameraSource> speedCameras;
  std::vector<ObjectiveSource> objectives;
  std::vector<DialogueSource> dialogues;
  std::vector<std::string> lampRoads;
  float lampsEvery = 40;
  std::vector<ObstacleRow> obstacles;
  std::vector<PropSource> props;
  std::optional<TownSource> town;
  std::vector<ScatterRule> scatter;
  std::vector<std::string> minimapItems;  // "gas_station", "garage", in the minimap's order
  std::vector<Viewpoint> viewpoints;
  reflect::Json extraObjects = reflect::Json::array();  // scene objects copied as they stand
  std::string races;  // the races' source, a file beside this one

  // Reads a source document; every fault is reported and makes the result empty.
  static std::optional<MapSource> Parse(const reflect::Json& doc, std::vector<MapViolation>& faults);
  const RoadSource* FindRoad(const std::string& id) const;
  Color Colour(const std::string& name) const;
};

}  // namespace velmora::mapgen
