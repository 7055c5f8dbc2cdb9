/*
 * Fills a scene's JSON tree with named objects that carry game components, trigger boxes and
 * meshes, placed from the road layout and the terrain. Write takes the root's name first, because
 * the paths stored in components and anchors are built from it, then runs one step for each kind
 * of marker. A step opens a group under the root, adds its objects and may record paths in
 * anchors. The caller reads the anchors and counters afterwards; they are not reset, so a second
 * Write would add to the first.
 */
#include "tools/mapgen/MarkerWriter.h"

#include <cmath>

#include "engine/reflect/Fields.h"
#include "game/world/map/MapNames.h"
#include "tools/mapgen/MinimapLayer.h"
#include "tools/mapgen/Rng.h"
#include "tools/mapgen/TerrainBuilder.h"

namespace velmora::mapgen {

using W = SceneWriter;

// The first four are held by reference and must outlive the writer; the mesh names are copied.
MarkerWriter::MarkerWriter(const MapSource& source, const MapLayout& layout, const Heightfield& field,
                           const PropPlacer& props, const Meshes& meshes)
    : source_(source), layout_(layout), field_(field), props_(props), meshes_(meshes) {}

void MarkerWriter::Write(Json& root) {
  rootName_ = root["name"].get<std::string>();
  Spots(root);
  Border(root);
  Sites(root);
  SpeedCameras(root);
  Triggers(root);
  Obstacles(root);
  Lamps(root);
  Minimap(root);
  Viewpoints(root);
  Json& streamer = W::Child(root, W::Object("Streamer"));
  streamer["tag"] = "SceneStreamer";
  W::Add(streamer, W::Component("WorldStreamer", {{"enabled", false}}));
}

// Fits only the direct children of a group. Deeper paths are built by appending, as SpeedCameras
// does for its icon and stars.
std::string MarkerWriter::PathOf(const Json& group, const std::string& name) const {
  return rootName_ + "/" + group["name"].get<std::string>() + "/" + name;
}

MarkerWriter::Json& MarkerWriter::Group(Json& root, const char* name, const char* anchor) {
  Json& g = W::Child(root, W::Object(name));
  if (anchor) anchors[anchor] = rootName_ + "/" + name;
  return g;
}

MarkerWriter::Json& MarkerWriter::Marker(Json& group, Json object, const char* type, Json fields) {
  Json& o = W::Child(group, std::move(object));
  // The component has to go in through the stored child, as object has been moved from by now.
  W::Add(o, W::Component(type, std::move(fields)));
  ++markers;
  return o;
}

void MarkerWriter::Spots(Json& root) {
  Json& starts = Group(root, "StartPositions", "@start_positions");
  auto spot = [&](const RoadSpot& s, const std::string& name) {
    auto f = layout_.Spot(s);
    // A spot the layout cannot place is left out but still uses up its index, so names follow the
    // order in the source and may have gaps.
    if (f) Marker(starts, W::Object(name, f->position, f->yaw), "StartPosition_Ref");
  };
  for (size_t i = 0; i < source_.starts.size(); ++i) spot(source_.starts[i], "StartPosition_" + std::to_string(i));
  if (source_.tutorialStart) {
    spot(*source_.tutorialStart, MapNames::kTutorialStart);
    anchors["@tutorial_start"] = PathOf(starts, MapNames::kTutorialStart);
  }
  Json& respawns = Group(root, "RespawnPoints", "@respawn_points");
  const auto& roads = layout_.roads();
  for (size_t r = 0; r < roads.roads.size(); ++r) {
    const RoadPath& road = roads.roads[r];
    // Starts half an interval in, or at the middle of a road too short for that. With an interval
    // of 200, a road of 1000 is tried at 100, 300, 500, 700 and 900, and one of 120 at 60 alone.
    // The interval must be above zero, or s never advances.
    for (float s = std::min(source_.respawnEvery * 0.5f, road.length() * 0.5f); s < road.length(); s += source_.respawnEvery) {
      // Not in the middle of a junction with an earlier road.
      if (roads.Trimmed(static_cast<int>(r), static_cast<int>(s / RoadPath::kStep))) continue;
      RoadPath::Frame f = road.Spot({road.source->id, s, 1, false});
      // Only a point that is placed takes a number, so these names run without gaps across the
      // roads.
      Marker(respawns, W::Object("RespawnPoint_" + std::to_string(respawnPoints++), f.position, f.yaw), "RespawnPoints_Ref");
    }
  }
}

void MarkerWriter::Border(Json& root) {
  if (!source_.border) return;
  Json& g = Group(root, "Border", "@border");
  // The walls' inner faces stand at plus and minus inner. A size of 2000, an inset of 50 and a
  // thickness of 10 give inner 950, wall centres at 955 and across 1920, so each wall reaches its
  // neighbours' outer faces and the corners are closed.
  const float half = source_.terrain.size * 0.5f, inner = half - source_.borderInset;
  const float t = source_.borderThickness, h = source_.borderHeight, across = inner * 2.0f + t * 2.0f;
  // Keeps the foot of the wall at y = -20 whatever its height: a height of 100 spans -20 to 80.
  const float y = h * 0.5f - 20.0f;
  struct Side {
    const char* name;
    glm::vec3 at, size;
  };
  const Side sides[] = {{"North", {0, y, inner + t * 0.5f}, {across, h, t}},
                        {"South", {0, y, -inner - t * 0.5f}, {across, h, t}},
                        {"East", {inner + t * 0.5f, y, 0}, {t, h, across}},
                        {"West", {-inner - t * 0.5f, y, 0}, {t, h, across}}};
  for (const Side& s : sides) {
    Json& o = Marker(g, W::Object(s.name, s.at, 0, "Triggers"), "Boarder_Ref");
    W::Add(o, W::TriggerBox(glm::vec3(0), s.size));
  }
}

void MarkerWriter::Sites(Json& root) {
  // With no station in the layout, neither group nor anchor is written. The anchor names the
  // trigger itself, so Group gets none. The garage below works the same way.
  if (const auto& s = layout_.station) {
    Json& g = Group(root, "GasStation");
    Json& zone = Marker(g, W::Object("GasStationTrigger", s->ToWorld(PropKit::kStationZone), s->yaw, "Triggers"),
                        "GasStation_Ref");
    W::Add(zone, W::TriggerBox(glm::vec3(0), PropKit::kStationZoneSize));
    anchors["@gas_station"] = PathOf(g, "GasStationTrigger");
  }
  if (const auto& s = layout_.garage) {
    Json& g = Group(root, "Garage");
    Json& zone = Marker(g, W::Object("GarageSpot", s->ToWorld(PropKit::kGarageZone), s->yaw, "Triggers"),
                        "Gameplay_MyGarage_Ref");
    W::Add(zone, W::TriggerBox(glm::vec3(0), PropKit::kGarageZoneSize));
    anchors["@garage"] = PathOf(g, "GarageSpot");
  }
}

void MarkerWriter::SpeedCameras(Json& root) {
  Json& g = Group(root, "SpeedCameras", "@speed_cameras");
  for (size_t i = 0; i < source_.speedCameras.size(); ++i) {
    const SpeedCameraSource& c = source_.speedCameras[i];
    const RoadPath* road = layout_.roads().Find(c.spot.road);
    // The index is spent even when the road is unknown, so SpeedCamera_2 is source entry 2 both
    // here and in Minimap.
    if (!road) continue;
    RoadPath::Frame f = road->At(c.spot.at);
    const std::string name = "SpeedCamera_" + std::to_string(i);
    Json levels = Json::array();
    for (int l : c.levels) levels.push_back({{"TargetedSpeed", l}, {"XPPoints", l * 2}, {"StarsCount", 1}});
    // A reach of 6 makes the box 14 wide, one metre past the shoulder on either side, and puts the
    // icon above its edge at x = 7.
    const float reach = road->halfWidth + TerrainBuilder::kShoulder;
    Json& zone = Marker(g, W::Object(name, f.position, f.yaw, "Triggers"), "SpeedTrapCamera_Ref",
                        {{"SpeedtrapID", c.id}, {"SpeedTrapIcon", PathOf(g, name) + "/Icon"}, {"SpeedTraps", levels}});
    W::Add(zone, W::TriggerBox({0, 3, 0}, {reach * 2.0f + 2.0f, 8, 6}));
    Json icon = W::Object("Icon", {reach + 1.0f, 7.2f, 0});
    Json stars = Json::array();
    for (size_t k = 0; k < c.levels.size(); ++k) {
      // Centres the row on the icon: three stars sit at -1.4, 0 and 1.4, two at -0.7 and 0.7.
      float x = (static_cast<float>(k) - 0.5f * static_cast<float>(c.levels.size() - 1)) * 1.4f;
      Json star = W::Object("Star_" + std::to_string(k), {x, 0, 0});
      W::Add(star, W::Component("MapMesh", {{"mesh", meshes_.star}}));
      W::Add(star, W::Component("MeshRenderer", {{"materialPaths", {source_.materials.at("star")}}, {"castShadows", false}}));
      W::Child(icon, std::move(star));
      // Must spell the names given to the icon and star above, since both components below refer
      // to the stars by path.
      stars.push_back(PathOf(g, name) + "/Icon/Star_" + std::to_string(k));
    }
    W::Add(icon, W::Component("SpeedTrap_Icon_Ref", {{"Stars", stars}}));
    W::Add(icon, W::Component("LODGroup", {{"lods", {{{"screenRelativeTransitionHeight", 0.012}, {"renderers", stars}}}}}));
    // Counted by hand because the icon does not pass through Marker. It is moved into the zone
    // last, once its stars and components are in place.
    ++markers;
    W::Child(zone, std::move(icon));
  }
}

void MarkerWriter::Triggers(Json& root) {
  // A trigger box standing across the road at a spot.
  auto across = [&](Json& group, const std::string& name, const RoadSpot& spot, const char* type, Json fields) {
    const RoadPath* road = layout_.roads().Find(spot.road);
    if (!road) return;
    RoadPath::Frame f = road->At(spot.at);
    Json& m = Marker(group, W::Object(name, f.position, f.yaw, "Triggers"), type, std::move(fields));
    // Reaches two metres past each road edge and from the road surface up to 6: a halfWidth of 5
    // gives a box 14 wide.
    W::Add(m, W::TriggerBox({0, 3, 0}, {road->halfWidth * 2.0f + 4.0f, 6, 4}));
  };
  Json& objectives = Group(root, "Objectives", "@objectives");
  for (size_t i = 0; i < source_.objectives.size(); ++i) {
    const ObjectiveSource& o = source_.objectives[i];
    across(objectives, "Objective_" + std::to_string(i), o.spot, "ObjectivesTrigger",
           {{"EnableObjective", o.enable}, {"DisableObjective", o.disable}, {"EnableSlowMotion", o.slowMotion},
            {"ObjectiveMessage", o.message}});
  }
  Json& dialogues = Group(root, "Dialogues", "@dialogues");
  for (size_t i = 0; i < source_.dialogues.size(); ++i) {
    const DialogueSource& d = source_.dialogues[i];
    across(dialogues, "Dialogue_" + std::to_string(i), d.spot, "StoryDialogueTrigger",
           {{"StoryDialogues_StartIndx", d.first}, {"StoryDialogues_EndIndx", d.last}, {"checkCarUiComponents", d.holdCar}});
  }
}

void MarkerWriter::Obstacles(Json& root) {
  Json& g = Group(root, "Obstacles", "@obstacles");
  // Seeded from the terrain seed, so the same source gives the same turns on every run.
  Rng rng(source_.terrain.seed + 11);
  int k = 0;
  for (const ObstacleRow& row : source_.obstacles) {
    const RoadPath* road = layout_.roads().Find(row.spot.road);
    if (!road) continue;
    const bool cone = row.kind == ObstacleRow::Kind::Cone;
    for (int i = 0; i < row.count; ++i) {
      // Steps along the road from the row's spot: at 100, every 5 and count 3 give 100, 105 and
      // 110.
      RoadPath::Frame f = road->At(row.spot.at + static_cast<float>(i) * row.every);
      glm::vec2 p = glm::vec2(f.position.x, f.position.z) + f.right * row.offset;
      // Within the road's width the road's own height counts; farther out the obstacle stands on
      // the terrain, which can lie at another height.
      float y = std::abs(row.offset) <= road->halfWidth ? f.position.y : field_.Sample(p);
      Json& o = Marker(g, W::Object((cone ? "Cone_" : "Barrel_") + std::to_string(k++), {p.x, y, p.y}, rng.Range(0, 360)),
                       "WorldObstacle_Ref", {{"ObjectWeight", row.weight}});
      W::Add(o, W::Component("Obstacles", {{"is_obstacle", true}}));
      W::Add(o, W::Component("MapMesh", {{"mesh", cone ? meshes_.cone : meshes_.barrel}}));
      W::Add(o, W::Component("MeshRenderer", {{"materialPaths", {source_.materials.at("painted")}}}));
      // Too small to see beyond a hundred metres or so.
      W::Add(o, W::Component("LODGroup", {{"lods", {{{"screenRelativeTransitionHeight", 0.006}, {"renderers", {PathOf(g, o["name"].get<std::string>())}}}}}}));
      // A trigger until a car knocks it over, so it is never a wall.
      if (cone) W::Add(o, W::TriggerBox({0, 0.35f, 0}, {0.42f, 0.7f, 0.42f}));
      else W::Add(o, W::Component("CapsuleCollider", {{"isTrigger", true}, {"center", W::Vec({0, 0.45f, 0})}, {"radius", 0.3}, {"height", 0.9}}));
    }
  }
}

void MarkerWriter::Lamps(Json& root) {
  Json& g = Group(root, "Lamps");
  Json list = Json::array();
  for (size_t i = 0; i < props_.lamps.size(); ++i) {
    std::string name = "Lamp_" + std::to_string(i);
    W::Child(g, W::Object(name, props_.lamps[i]));
    list.push_back(PathOf(g, name));
  }
  // This anchor holds a list of object paths rather than one path, and is set to an empty list
  // when there are no lamps.
  anchors["@lamps"] = list;
}

void MarkerWriter::Minimap(Json& root) {
  auto item = [&](Json& group, const std::string& name, glm::vec3 at, const std::string& mesh) {
    Json o = W::Object(name, at);
    // Takes the parent's height back out. For at.y = 12 the local y is -211, so the icon ends up
    // at -199 in the world, above the top MinimapLayer shapes at -199.7.
    Json icon = W::Object("Icon", {0, MinimapLayer::kHeight + 1.0f - at.y, 0}, 0, "Minimap");
    W::Add(icon, W::Component("MapMesh", {{"mesh", mesh}}));
    W::Add(icon, W::Component("MeshRenderer", {{"materialPaths", {source_.materials.at("minimap")}}, {"castShadows", false},
                                               {"receiveShadows", false}}));
    W::Add(icon, W::Component("MinimapObject"));
    ++markers;
    W::Child(o, std::move(icon));
    W::Child(group, std::move(o));
  };
  Json& fixed = Group(root, MapNames::kMinimapFixedItems, "@minimap_fixed_items");
  // An item is written only if the layout has that building; other names are passed over.
  for (const std::string& name : source_.minimapItems) {
    if (name == "gas_station" && layout_.station)
      item(fixed, "GasStation", layout_.station->ToWorld(PropKit::kStationZone), meshes_.stationIcon);
    if (name == "garage" && layout_.garage)
      item(fixed, "Garage", layout_.garage->ToWorld(PropKit::kGarageZone), meshes_.garageIcon);
  }
  Json& cameras = Group(root, MapNames::kMinimapSpeedCameraItems, "@minimap_speed_camera_items");
  for (size_t i = 0; i < source_.speedCameras.size(); ++i)
    if (auto f = layout_.Spot(source_.speedCameras[i].spot))
      item(cameras, "SpeedCamera_" + std::to_string(i), f->position, meshes_.cameraIcon);
}

void MarkerWriter::Viewpoints(Json& root) {
  Json& g = Group(root, MapNames::kViewpoints);
  for (const Viewpoint& v : source_.viewpoints) {
    glm::vec3 d = v.lookAt - v.position;
    // Yaw is 0 towards +z and 90 towards +x, and a positive pitch looks down: d = (0, -10, 10)
    // gives yaw 0 and pitch 45. A target equal to the position gives zero for both.
    float yaw = glm::degrees(std::atan2(d.x, d.z));
    float pitch = glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    Json o = W::Object(v.name, v.position);
    o["rotation"] = Json::array({W::Round(pitch), W::Round(yaw), 0});
    W::Child(g, std::move(o));
  }
}

}  // namespace velmora::mapgen
