/*
 * Turns a map's JSON source into a scene, a mesh pack and race documents, then loads them back and
 * checks them. RunFile reads the texts and passes them to Run, which parses them and has
 * Generation build everything in memory before a file is written. Faults from all stages gather in
 * one Result, and a stage that ends with faults stops the ones after it. The final check reads
 * from disk, so it must follow the writing, and a fault found there removes the files again.
 */
#include "tools/mapgen/MapGenerator.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/MeshPack.h"
#include "engine/reflect/Fields.h"
#include "game/racing/template/RaceTemplateValidation.h"
#include "game/world/map/MapValidation.h"
#include "tools/mapgen/ChunkGrid.h"
#include "tools/mapgen/GroundColours.h"
#include "tools/mapgen/MapLayout.h"
#include "tools/mapgen/MarkerWriter.h"
#include "tools/mapgen/MeshWelder.h"
#include "tools/mapgen/MinimapLayer.h"
#include "tools/mapgen/PropPlacer.h"
#include "tools/mapgen/RaceGenerator.h"
#include "tools/mapgen/RaceSource.h"
#include "tools/mapgen/RoadLinesWriter.h"
#include "tools/mapgen/TrafficJunctionWriter.h"
#include "tools/mapgen/RoadMesher.h"
#include "tools/mapgen/SceneWriter.h"
#include "tools/mapgen/Surroundings.h"
#include "tools/mapgen/TerrainBuilder.h"
#include "tools/mapgen/TerrainMesher.h"

namespace velmora::mapgen {

namespace {

using Json = reflect::Json;
using W = SceneWriter;

// Palette names the generator paints with.
constexpr const char* kPalette[] = {
    "sand_light", "sand_dark", "gravel", "rock_red", "rock_pale", "verge", "shoulder", "asphalt", "line_white",
    "line_yellow", "dirt_road", "dirt_rut", "cactus", "bush", "wood", "metal", "lamp", "beacon", "sign_red",
    "sign_blue", "sign_white", "brand_a", "brand_b", "brand_c", "tank", "window", "door", "concrete", "canopy",
    "station_red", "camera", "cone", "barrel", "building_a", "building_b", "building_c", "building_d", "building_e",
    "minimap_ground", "minimap_road", "minimap_trail", "minimap_building", "minimap_station", "minimap_garage",
    "minimap_camera"};

// Sub-meshes in order, each from one part; empty parts are left out with their materials.
std::shared_ptr<Mesh> Combine(const std::vector<std::pair<const Mesh*, std::string>>& parts,
                              std::vector<std::string>& materials) {
  // Materials are added in step with the sub-meshes, so the same index fits both lists. The result
  // may be empty but is not null, so callers test its triangles.
  auto m = std::make_shared<Mesh>();
  for (const auto& [part, material] : parts) {
    if (!part || part->triangles.empty()) continue;
    m->AppendSubMesh(*part);
    materials.push_back(material);
  }
  // A single sub-mesh would cover the whole triangle list, so the list of sub-meshes is dropped.
  if (m->subMeshes.size() == 1) m->subMeshes.clear();
  m->RecalculateBounds();
  return m;
}

long Triangles(const Mesh& m) { return static_cast<long>(m.triangles.size() / 3); }

// Every "@name" string of the extra objects becomes the anchor's path (or list of paths).
void Resolve(Json& j, const std::map<std::string, Json>& anchors, std::vector<MapViolation>& faults) {
  // Walks arrays and object values, but not keys. An unknown anchor adds a fault and leaves the
  // string, so one pass reports them all. The lookup keeps the "@", and a value put in is not
  // searched again.
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s.empty() || s[0] != '@') return;
    auto it = anchors.find(s);
    if (it == anchors.end()) faults.push_back({"source", "extra_objects", "names no anchor \"" + s + "\""});
    else j = it->second;
  } else if (j.is_structured()) {
    for (auto& v : j) Resolve(v, anchors, faults);
  }
}

// One run of the build. It keeps references to the source and the result, which must outlive it;
// Build fills the public members, which Run reads afterwards.
class Generation {
 public:
  Generation(const MapSource& s, const RaceSource* races, MapGenerator::Result& r) : src_(s), races_(races), res_(r) {}

  std::map<std::string, Json> documents;  // race templates and their parts, by packaged path
  std::vector<RaceGenerator::Written> raceTemplates;
  std::string introTemplate;

  // Fills the scene and the pack in memory and returns false when there are faults, in which case
  // the caller must not write them.
  bool Build(Json& scene, MeshPack& pack) {
    TerrainBuilder terrain(src_);
    // Roads and terrain need each other: the network asks for bare ground levels through this
    // callback, and terrain.Build later shapes the field around the finished roads.
    RoadNetwork roads(src_, [&](glm::vec2 p) { return terrain.GroundLevel(p); }, res_.faults);
    MapLayout layout(src_, roads, res_.faults);
    if (!res_.ok()) return false;
    const TerrainSource& t = src_.terrain;
    Heightfield field(t.size, t.spacing);
    GroundInfo info;
    terrain.Build(roads, field, info);
    // Levelling changes the field, so it comes after terrain.Build, which fills it, and before the
    // meshers and the prop placer are given it.
    if (layout.station) terrain.LevelSite(field, *layout.station, PropKit::kStationExtent);
    if (layout.garage) terrain.LevelSite(field, *layout.garage, PropKit::kGarageExtent);
    ChunkGrid grid{t.size, t.chunk};
    GroundColours colours(src_);
    TerrainMesher terrainMesher(field, info, colours, grid);
    RoadMesher roadMesher(src_, roads, grid);
    PropPlacer props(src_, layout, field, info, grid);
    // Needs the footprints of the placed props, so it comes after the placer.
    MinimapLayer minimap(src_, roads, props.footprints, grid);
    PropKit kit(src_);

    Json root = W::Object("Map");
    W::Add(root, W::Component("MapScene", {{"geometry", src_.pack}}));
    Environment(root);
    // Moved by half the size so that sample (0, 0) lands on the map's corner: a size of 4096 puts
    // it at -2048. The reference points into root, so it is used up before root gets another
    // child, which can move the earlier ones.
    Json& terrainObject = W::Child(root, W::Object("Terrain", {-t.size * 0.5f, 0, -t.size * 0.5f}, 0, "Ground"));
    // Copies the levelled heights into the pack. The field's name must match the "#terrain" that
    // the collider's heightmap refers to.
    pack.fields["terrain"] = std::make_shared<const std::vector<float>>(field.samples());
    W::Add(terrainObject, W::Component("TerrainCollider", {{"size", W::Vec({t.size, 1, t.size})},
                                                           {"resolution", field.resolution()},
                                                           {"heightmap", src_.pack + "#terrain"}}));
    W::Add(terrainObject, W::Component("DirtRef"));
    W::Add(terrainObject, W::Component("GroundRef"));

    Json chunks = W::Object("Chunks"), colliders = W::Object("Colliders"), layer = W::Object("Minimap", {}, 0, "Minimap");
    const int count = grid.count() * grid.count();
    for (int c = 0; c < count; ++c) {
      const std::string name = grid.Name(c);
      const glm::vec2 centre = grid.Centre(c);
      const glm::vec3 at(centre.x, 0, centre.y);
      Json chunk = W::Object(name, at);
      const RoadMesher::Chunk& road = roadMesher.chunk(c);
      Json lods = Json::array();
      for (int lod = 0; lod < t.lods; ++lod) {
        auto ground = terrainMesher.Build(c, lod);
        // Level 0 takes the near surface, level 1 the far one and all coarser levels the distant
        // one.
        const Mesh* surface = lod == 0 ? road.near.get() : lod == 1 ? road.far.get() : road.distant.get();
        std::vector<std::string> mats;
        auto mesh = Combine({{ground.get(), Material("ground")}, {surface, Material("road")}}, mats);
        // From afar the road's own surface shows no more than its colour: one draw with the ground.
        if (lod >= 2) {
          // Without sub-meshes the whole mesh takes one material. The ground was the first part
          // given to Combine, so its material is the one that stays.
          mesh->subMeshes.clear();
          mats.resize(1);
        }
        // Just the finest level counts, so the total is not raised by coarser copies of the same
        // ground.
        if (lod == 0) res_.summary.triangles += Triangles(*mesh);
        W::Child(chunk, Drawn(pack, name + "_LOD" + std::to_string(lod), mesh, mats));
        // The path must match the name Drawn gives the child, "LOD0" and so on. lodHeights needs
        // an entry for each level.
        lods.push_back({{"screenRelativeTransitionHeight", t.lodHeights[static_cast<size_t>(lod)]},
                        {"renderers", {"Map/Chunks/" + name + "/LOD" + std::to_string(lod)}}});
      }
      PropParts& p = props.props[static_cast<size_t>(c)];
      auto paint = p.paint.Build(name + "_Props");
      std::vector<std::string> mats;
      auto propMesh = Combine({{paint.get(), Material("painted")}}, mats);
      // A chunk without props gets neither the object nor the paths to it. With three levels, the
      // path goes into levels 0 and 1.
      if (!propMesh->triangles.empty()) {
        W::Child(chunk, Drawn(pack, name + "_Props", propMesh, mats));
        // The props show with all but the coarsest ground.
        for (size_t l = 0; l + 1 < lods.size(); ++l) lods[l]["renderers"].push_back("Map/Chunks/" + name + "/Props");
      }
      // Drawn took its own copy of the pointer, so the mesh is still here to count; an empty one
      // adds 0.
      res_.summary.triangles += Triangles(*propMesh);
      W::Add(chunk, W::Component("LODGroup", {{"lods", lods}}));
      W::Child(chunks, std::move(chunk));

      // What the cars touch: asphalt (roads, forecourts), dirt (trails, shoulders), solid props.
      std::vector<std::string> unused;
      // Paved prop surfaces join the road's asphalt in one collider, so both carry the same tags.
      auto paved = p.paved.Build("paved");
      auto asphalt = Combine({{road.asphalt.get(), ""}, {paved.get(), ""}}, unused);
      // Colliders use no materials, so the sub-meshes and the names gathered in unused are
      // dropped.
      asphalt->subMeshes.clear();
      Collider(colliders, pack, name + "_Asphalt", at, asphalt, "Road", {"AsphaltRef", "GroundRef"});
      Collider(colliders, pack, name + "_Dirt", at, road.dirt, "Ground", {"DirtRef", "GroundRef"});
      auto solidProps = p.solid.Build("solid");
      auto solid = Combine({{solidProps.get(), ""}, {&props.scatterSolid[static_cast<size_t>(c)], ""}}, unused);
      solid->subMeshes.clear();
      Collider(colliders, pack, name + "_Solid", at, solid, "Default", {});

      Json flat = W::Object(name, at, 0, "Minimap");
      // Stored directly rather than through Drawn, so it is not welded and gets its own renderer
      // settings, without shadows.
      pack.meshes[name + "_Minimap"] = minimap.chunks[static_cast<size_t>(c)];
      W::Add(flat, W::Component("MapMesh", {{"mesh", src_.pack + "#" + name + "_Minimap"}}));
      W::Add(flat, W::Component("MeshRenderer", {{"materialPaths", {Material("minimap")}}, {"castShadows", false},
                                                 {"receiveShadows", false}}));
      W::Child(layer, std::move(flat));
    }
    W::Child(root, std::move(chunks));
    Json beyond = Drawn(pack, "Surroundings", Surroundings(src_, field, colours).Build(), {Material("ground")});
    // Relies on Drawn adding the MeshRenderer last; a component added after it there would receive
    // this setting instead.
    beyond["components"].back()["castShadows"] = false;
    W::Child(root, std::move(beyond));
    W::Child(root, Scatter(pack, props));
    W::Child(root, std::move(colliders));
    W::Child(root, std::move(layer));

    // Puts the common meshes into the pack once and keeps their references. The names "cone" and
    // "barrel" are looked up again below to count the obstacles' triangles.
    MarkerWriter::Meshes shared{Shared(pack, "cone", kit.Cone()),
                                Shared(pack, "barrel", kit.Barrel()),
                                Shared(pack, "star", kit.Star()),
                                Shared(pack, "icon_station", kit.Icon("minimap_station", 9)),
                                Shared(pack, "icon_garage", kit.Icon("minimap_garage", 9)),
                                Shared(pack, "icon_camera", kit.Icon("minimap_camera", 7))};
    MarkerWriter markers(src_, layout, field, props, shared);
    // Must run before the markers' counts and anchors are read further down.
    markers.Write(root);
    RoadLinesWriter(roads).Write(root);
    TrafficJunctionWriter(roads).Write(root);
    // The generator lives just inside this block, so its templates, intro and icon count are
    // copied out before it ends.
    if (races_) {
      RaceGenerator raceGenerator(*races_, src_, roads, res_.faults);
      raceGenerator.Build(root, pack, kit, documents);
      raceTemplates = raceGenerator.races;
      introTemplate = raceGenerator.intro;
      res_.summary.races = static_cast<int>(raceTemplates.size());
      res_.summary.raceIcons = raceGenerator.icons;
    }
    // Counts the mesh once per copy: a row of 20 cones of 60 triangles adds 1200. The name must be
    // in the pack already, since [] would otherwise add a null mesh.
    for (const ObstacleRow& row : src_.obstacles)
      res_.summary.triangles += row.count * Triangles(*pack.meshes[row.kind == ObstacleRow::Kind::Cone ? "cone" : "barrel"]);
    res_.summary.markers = markers.markers;
    res_.summary.respawnPoints = markers.respawnPoints;
    res_.summary.roadsKm = roads.TotalLength() / 1000.0f;
    // Square metres to square kilometres: a side of 4096 gives about 16.8.
    res_.summary.areaKm2 = t.size * t.size / 1.0e6f;

    // Moves root away, so whatever belongs under it must be added before this.
    scene = {{"objects", Json::array({std::move(root)})}};
    // Works on a copy, as the source is const. The resolved objects stand beside the map's root,
    // not under it.
    Json extra = src_.extraObjects;
    Resolve(extra, markers.anchors, res_.faults);
    for (auto& o : extra) scene["objects"].push_back(o);
    return res_.ok();
  }

 private:
  // Throws for a role that has no material in the source.
  std::string Material(const char* role) const { return src_.materials.at(role); }

  // Stores the mesh under the name, replacing an earlier one of that name, and returns the
  // "pack#name" text by which components refer to it.
  std::string Shared(MeshPack& pack, const std::string& name, std::shared_ptr<Mesh> mesh) const {
    pack.meshes[name] = std::move(mesh);
    return src_.pack + "#" + name;
  }

  // The object is named by what follows the last underscore: "Chunk_0_1_LOD2" becomes "LOD2".
  // Without an underscore, rfind gives npos, npos + 1 wraps to 0 and the whole name stays, as for
  // "Surroundings".
  Json Drawn(MeshPack& pack, const std::string& name, std::shared_ptr<Mesh> mesh, const std::vector<std::string>& mats) {
    MeshWelder::Weld(*mesh);
    Json o = W::Object(name.substr(name.rfind('_') + 1));
    W::Add(o, W::Component("MapMesh", {{"mesh", Shared(pack, name, std::move(mesh))}}));
    W::Add(o, W::Component("MeshRenderer", {{"materialPaths", mats}}));
    return o;
  }

  // One instanced renderer per scatter shape, its copies all over the map.
  Json Scatter(MeshPack& pack, const PropPlacer& props) {
    Json group = W::Object("Scatter");
    for (const PropPlacer::Prototype& p : props.prototypes) {
      // A shape with no copies leaves neither an object nor a mesh in the pack.
      if (p.copies.empty()) continue;
      Json copies = Json::array();
      for (const auto& c : p.copies) {
        copies.push_back({{"position", W::Vec(c.at)}, {"rotation", W::Vec({0, c.yaw, 0})}, {"scale", W::Vec(glm::vec3(c.scale))}});
        // Adds the mesh's triangles for each copy, though the pack holds the mesh once.
        res_.summary.triangles += Triangles(*p.mesh);
      }
      Json o = W::Object(p.name);
      W::Add(o, W::Component("MapMesh", {{"mesh", Shared(pack, "scatter_" + p.name, p.mesh)}}));
      W::Add(o, W::Component("MeshRenderer", {{"materialPaths", {Material("painted")}}, {"castShadows", p.shadows}}));
      W::Add(o, W::Component("InstancedRenderer", {{"instances", copies}, {"drawDistance", p.drawDistance}, {"castShadows", p.shadows}}));
      W::Child(group, std::move(o));
    }
    return group;
  }

  // Adds nothing for a null or empty mesh, so callers can pass a chunk's parts untested. The
  // welder works on the mesh itself, not on a copy.
  void Collider(Json& group, MeshPack& pack, const std::string& name, glm::vec3 at, std::shared_ptr<Mesh> mesh,
                const char* layer, std::vector<const char*> tags) {
    if (!mesh || mesh->triangles.empty()) return;
    MeshWelder::Collider(*mesh);
    Json o = W::Object(name, at, 0, layer);
    W::Add(o, W::Component("MapMesh", {{"mesh", Shared(pack, name, std::move(mesh))}}));
    W::Add(o, W::Component("MeshCollider"));
    for (const char* tag : tags) W::Add(o, W::Component(tag));
    // No tags means solid props, which are marked as static obstacles instead of as a surface.
    if (tags.empty()) W::Add(o, W::Component("Obstacles", {{"is_static", true}}));
    W::Child(group, std::move(o));
  }

  // Adds the sun and the render settings from the source. A fog density of 0 turns fog off, though
  // its other settings are still written.
  void Environment(Json& root) {
    const auto& e = src_.environment;
    Json sun = W::Object("Sun");
    sun["rotation"] = W::Vec(e.sunRotation);
    W::Add(sun, W::Component("Light", {{"color", W::Rgba(e.sunColor)}, {"intensity", e.sunIntensity}, {"shadows", true},
                                       {"shadowStrength", e.shadowStrength}}));
    W::Child(root, std::move(sun));
    Json env = W::Object("Environment");
    W::Add(env, W::Component("RenderSettings", {{"ambientMode", 1},
                                                {"ambientSkyColor", W::Rgba(e.ambientSky)},
                                                {"ambientEquatorColor", W::Rgba(e.ambientEquator)},
                                                {"ambientGroundColor", W::Rgba(e.ambientGround)},
                                                {"fog", e.fogDensity > 0},
                                                // Squared exponential: clear close by, thick towards the far plane.
                                                {"fogMode", 3},
                                                {"fogColor", W::Rgba(e.fogColor)},
                                                {"fogColorFromSky", true},
                                                {"fogDensity", e.fogDensity},
                                                {"sunSize", e.sunSize},
                                                {"skyHaze", e.skyHaze},
                                                {"skyTopColor", W::Rgba(e.skyTop)},
                                                {"skyHorizonColor", W::Rgba(e.skyHorizon)},
                                                {"skyGroundColor", W::Rgba(e.skyGround)}}));
    W::Child(root, std::move(env));
  }

  const MapSource& src_;
  // Null when the map names no races; Build then skips the race generator.
  const RaceSource* races_;
  MapGenerator::Result& res_;
};

// Loads the written scene as the game does, callbacks held, and checks the map's rules on it;
// then every race template it names, against its definition and the map's triggers.
void Check(const std::string& scene, const std::string& outputDir, const std::vector<RaceGenerator::Written>& races,
           const std::string& intro, MapGenerator::Result& res) {
  // Points the global asset root at the output for the length of the check and puts it back at the
  // end. The cache is cleared on both sides of the switch, so neither root is served what was
  // loaded from the other.
  const std::string previous = Assets::GeneratedRoot();
  Assets::SetGeneratedRoot(outputDir);
  Resources::ClearCache();
  std::unique_ptr<Engine> own;
  // Borrows the running engine if there is one and otherwise makes its own for the check.
  if (!Engine::current()) own = std::make_unique<Engine>();
  DocumentReport report = Documents::Validate(Documents::ScenePath(scene), [&](const std::vector<GameObject*>& roots) {
    for (MapViolation& v : MapValidation::Check(roots)) res.faults.push_back(std::move(v));
    for (MapViolation& v : RaceTemplateValidation::CheckSeries(roots)) res.faults.push_back(std::move(v));
    // Runs inside the scene's callback because the route check needs the map's objects and the
    // race's objects loaded at the same time.
    for (const RaceGenerator::Written& race : races) {
      DocumentReport raceReport = Documents::Validate(race.path, [&](const std::vector<GameObject*>& template_) {
        for (MapViolation& v : RaceTemplateValidation::Check(template_, race.definition)) {
          // Puts the template's path before the object, since the same object name can occur in
          // several races.
          v.object = race.path + ": " + v.object;
          res.faults.push_back(std::move(v));
        }
        for (MapViolation& v : RaceTemplateValidation::CheckRoute(template_, roots)) {
          v.object = race.path + ": " + v.object;
          res.faults.push_back(std::move(v));
        }
      });
      for (const std::string& e : raceReport.errors) res.faults.push_back({"document", race.path, e});
    }
    // Leaves just this callback; errors from loading the scene are still gathered below. The intro
    // has no definition to be held against, so it gets the route check alone.
    if (intro.empty()) return;
    DocumentReport introReport = Documents::Validate(intro, [&](const std::vector<GameObject*>& template_) {
      for (MapViolation& v : RaceTemplateValidation::CheckRoute(template_, roots)) {
        v.object = intro + ": " + v.object;
        res.faults.push_back(std::move(v));
      }
    });
    for (const std::string& e : introReport.errors) res.faults.push_back({"document", intro, e});
  });
  for (const std::string& e : report.errors) res.faults.push_back({"document", Documents::ScenePath(scene), e});
  // An engine made here ends before the cache is cleared and the old root returns.
  own.reset();
  Resources::ClearCache();
  Assets::SetGeneratedRoot(previous);
}

}  // namespace

std::string MapGenerator::Summary::Line() const {
  char line[200];
  // Cuts the text to the buffer if it would run past 199 characters.
  std::snprintf(line, sizeof line,
                "map: %.1f km2, roads %.1f km, respawn points %d, markers %d, triangles %ld, races %d, race icons %d",
                areaKm2, roadsKm, respawnPoints, markers, triangles, races, raceIcons);
  return line;
}

// Parses, builds, writes and checks in that order, returning early on faults. Nothing touches the
// disk until Build has succeeded.
MapGenerator::Result MapGenerator::Run(const std::string& sourceText, const std::string& outputDir,
                                       const std::string& racesText) {
  Result res;
  Json doc = reflect::ParseJson(sourceText);
  if (doc.is_discarded()) {
    res.faults.push_back({"source", "map", "is not valid JSON"});
    return res;
  }
  auto src = MapSource::Parse(doc, res.faults);
  if (!src) return res;
  // Looks up the whole palette before stopping, so one run lists all the missing colours.
  for (const char* name : kPalette)
    if (!src->palette.count(name)) res.faults.push_back({"source", "map.palette", std::string("has no colour \"") + name + "\""});
  std::optional<RaceSource> races;
  // The races' text is read just when the map names races; otherwise it is ignored, even if given.
  if (!src->races.empty()) {
    Json racesDoc = reflect::ParseJson(racesText);
    if (racesDoc.is_discarded()) res.faults.push_back({"source", "races", "is not valid JSON"});
    else races = RaceSource::Parse(racesDoc, res.faults);
  }
  if (!res.ok()) return res;

  Json scene;
  MeshPack pack;
  // Generation keeps a pointer into races and a reference to the source, so both must stay in
  // place until it is done.
  Generation generation(*src, races ? &*races : nullptr, res);
  if (!generation.Build(scene, pack)) return res;

  namespace fs = std::filesystem;
  const fs::path scenePath = fs::path(outputDir) / (Documents::ScenePath(src->scene) + ".json");
  const fs::path packPath = fs::path(outputDir) / src->pack;
  // Lists the paths before writing, so that a write that fails halfway is cleaned up as well.
  std::vector<fs::path> written{scenePath, packPath};
  std::error_code ec;
  fs::create_directories(scenePath.parent_path(), ec);
  fs::create_directories(packPath.parent_path(), ec);
  // The pack is not tried when the scene fails. A folder that could not be made shows up here as a
  // failed write.
  bool ok = Files::WriteAtomic(scenePath.string(), scene.dump(1)) && pack.Write(packPath.string());
  for (const auto& [path, document] : generation.documents) {
    const fs::path file = fs::path(outputDir) / (path + ".json");
    fs::create_directories(file.parent_path(), ec);
    // Listed even when an earlier write failed; removing a file that does not exist does no harm.
    written.push_back(file);
    // Long lists of points: compact, as only the game reads them.
    ok = ok && Files::WriteAtomic(file.string(), document.dump());
  }
  // The check loads the files back, so it runs just when all of them were written.
  if (!ok) res.faults.push_back({"output", outputDir, "cannot be written"});
  else Check(src->scene, outputDir, generation.raceTemplates, generation.introTemplate, res);
  // Any fault, whether from writing or checking, removes the files of this run; folders made for
  // them stay.
  if (!res.ok())
    for (const fs::path& p : written) fs::remove(p, ec);
  return res;
}

// Reads the map and, if it names one, the races' file, then passes both texts to Run. The map is
// parsed here just to find that name, and Run parses it again in full.
MapGenerator::Result MapGenerator::RunFile(const std::string& sourcePath, const std::string& outputDir) {
  Result res;
  auto text = Files::ReadText(sourcePath, Files::kAssetLimit);
  if (!text) {
    res.faults.push_back({"source", sourcePath, "cannot be read"});
    return res;
  }
  // The races' source is named inside the map's; a broken map reports itself first.
  Json doc = reflect::ParseJson(*text);
  // Stays empty when the map is not valid JSON or names no races as a string; Run then judges the
  // map itself.
  std::string races;
  if (doc.is_object() && doc.contains("races") && doc["races"].is_string()) {
    const std::string name = doc["races"].get<std::string>();
    // Tested before it is joined to the map's folder, because the races' file has to lie beside
    // the map.
    if (!SafePath::IsSafeName(name)) {
      res.faults.push_back({"source", "map.races", "must name a file beside the map's source"});
      return res;
    }
    // For a map at "maps/a.json" that names "b.json", this reads "maps/b.json".
    auto racesText = Files::ReadText((std::filesystem::path(sourcePath).parent_path() / name).string(), Files::kAssetLimit);
    if (!racesText) {
      res.faults.push_back({"source", "map.races", "cannot read \"" + name + "\""});
      return res;
    }
    races = *racesText;
  }
  return Run(*text, outputDir, races);
}

}  // namespace velmora::mapgen
