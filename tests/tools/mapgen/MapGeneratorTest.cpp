/*
 * Runs the map generator on the fixture map and judges it by what it returns and what it writes. A
 * good run is read back from the test's data folder: the mesh pack through MeshPack::Decode, the
 * scene as JSON. A bad run must report a fault with the expected rule and object and leave no
 * scene file. The tests share no output with one another by design of their code: those that read
 * files call the generator first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/MeshPack.h"
#include "engine/reflect/Fields.h"
#include "support/EngineFixture.h"
#include "tools/mapgen/MapGenerator.h"
#include "tools/mapgen/FixtureMap.h"

using namespace velmora;
using mapgen::MapGenerator;
using Json = reflect::Json;
using mapgen::FixtureMap;

namespace {

using MapGeneratorTest = EngineFixture;

TEST_F(MapGeneratorTest, MakesASceneThatLoads) {
  auto r = MapGenerator::Run(FixtureMap().dump(), dataDir);
  for (const auto& f : r.faults) ADD_FAILURE() << f.Text();
  ASSERT_TRUE(r.ok());
  // 0.512 km squared is 0.262 km2, which the summary line below rounds to 0.3.
  EXPECT_NEAR(r.summary.areaKm2, 0.262f, 0.001f);
  EXPECT_GT(r.summary.roadsKm, 1.2f);
  EXPECT_GT(r.summary.respawnPoints, 12);
  EXPECT_GT(r.summary.triangles, 10000);
  // rfind from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(r.summary.Line().rfind("map: 0.3 km2, roads ", 0), 0u) << r.summary.Line();
  EXPECT_TRUE(std::filesystem::exists(dataDir + "/Scenes/FixtureMap.json"));
  std::string error;
  auto pack = MeshPack::Decode(*Files::ReadText(dataDir + "/Maps/Fixture/FixtureMap.pack"), error);
  ASSERT_TRUE(pack) << error;
  // One height per grid corner: 512 / 8 + 1 = 65 along a side.
  EXPECT_EQ(pack->fields.at("terrain")->size(), 65u * 65u);
  // Two 256 m chunks fit along a side, numbered from 0, so this is the last one of the grid.
  EXPECT_TRUE(pack->meshes.count("Chunk_1_1_LOD0"));
}

// Every coarse level of the ground lies under the road drawn with it (a road hidden by its own
// ground shows as dashes from afar), and the land beyond the border faces the sky.
TEST_F(MapGeneratorTest, CoarseGroundStaysUnderItsRoadsAndTheLandBeyondFacesUp) {
  ASSERT_TRUE(MapGenerator::Run(FixtureMap().dump(), dataDir).ok());
  std::string error;
  auto pack = MeshPack::Decode(*Files::ReadText(dataDir + "/Maps/Fixture/FixtureMap.pack"), error);
  ASSERT_TRUE(pack) << error;
  int checked = 0;
  for (const auto& [name, mesh] : pack->meshes) {
    // Sub-mesh 0 is the ground and sub-mesh 1 the road, so a chunk with fewer than two has no road
    // to compare. The fixture asks for two levels, which makes LOD1 its coarsest.
    if (name.find("_LOD1") == std::string::npos || mesh->subMeshCount() < 2) continue;
    const std::vector<int> ground = mesh->GetTriangles(0), road = mesh->GetTriangles(1);
    for (int r : road) {
      const glm::vec3 p = mesh->vertices[static_cast<size_t>(r)];
      // Looks for the ground straight below or above the road's corner by testing it against the
      // ground triangles as seen from above, in x and z. The walk is over indices, so a corner
      // shared by several road triangles is simply measured again.
      for (size_t t = 0; t < ground.size(); t += 3) {
        glm::vec3 a = mesh->vertices[static_cast<size_t>(ground[t])], b = mesh->vertices[static_cast<size_t>(ground[t + 1])],
                  c = mesh->vertices[static_cast<size_t>(ground[t + 2])];
        // Twice the signed area of the triangle seen from above. A vertical wall has next to none,
        // and dividing by it would give meaningless weights.
        float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::abs(det) < 1e-3f) continue;  // a skirt's wall
        float u = ((b.z - c.z) * (p.x - c.x) + (c.x - b.x) * (p.z - c.z)) / det;
        float v = ((c.z - a.z) * (p.x - c.x) + (a.x - c.x) * (p.z - c.z)) / det;
        // u, v and 1 - u - v are the weights of a, b and c; a negative one puts the point outside
        // this triangle.
        if (u < 0 || v < 0 || u + v > 1) continue;
        // The weights blend the corner heights into the ground's height at that point, which must
        // be more than 5 cm below the road. A mere touch fails too.
        EXPECT_LT(u * a.y + v * b.y + (1 - u - v) * c.y, p.y - 0.05f) << name << " at " << p.x << ", " << p.z;
        ++checked;
      }
    }
  }
  // Guards against an empty pass: if the chunk names or sub-meshes changed, the loops above would
  // compare nothing and report no failure.
  EXPECT_GT(checked, 100);
  const Mesh& beyond = *pack->meshes.at("Surroundings");
  ASSERT_FALSE(beyond.normals.empty());
  // For a unit normal this means a tilt of less than about 73 degrees; a triangle wound the wrong
  // way would point down and give a negative y.
  for (const glm::vec3& n : beyond.normals) ASSERT_GT(n.y, 0.3f);
}

// A map that breaks a rule fails, naming the rule and the object, and leaves nothing written.
TEST_F(MapGeneratorTest, ABrokenMapFailsNamingTheRuleAndTheObject) {
  struct Case {
    const char* rule;
    const char* object;
    // A merge patch goes key by key through objects, replaces arrays whole and removes a key set
    // to null. So a border patch with only inset_m keeps the fixture's thickness and height, while
    // a camera patch has to restate its full list.
    Json patch;  // merged into the fixture
  };
  // An inset of 200 m leaves 512 - 2 x 200 = 112 m between opposite sides of the border, far less
  // than the 300 m loop, so the start on the loop falls beyond it. Where a list holds several
  // entries, the expected name carries the index of the bad one, counted from 0: the second camera
  // repeats an id, so SpeedCamera_1 is named.
  const Case cases[] = {
      {"start-positions", "scene", {{"start_positions", Json::array()}, {"tutorial_start", nullptr}}},
      {"tutorial-start", "scene", {{"tutorial_start", nullptr}}},
      {"spot-in-border", "StartPosition_0", {{"border", {{"inset_m", 110}, {"thickness_m", 100}}}}},
      {"spot-beyond-border", "StartPosition_0", {{"border", {{"inset_m", 200}}}}},
      {"border-ring", "scene", {{"border", {{"enabled", false}}}}},
      {"speed-camera-id", "SpeedCamera_1", {{"speed_cameras", Json::array({
           {{"id", "Cam_A"}, {"spot", {{"road", "loop"}, {"at_m", 300}}}, {"levels_kmh", {80}}},
           {{"id", "Cam_A"}, {"spot", {{"road", "loop"}, {"at_m", 600}}}, {"levels_kmh", {80}}}})}}},
      {"speed-camera-id", "SpeedCamera_0", {{"speed_cameras", Json::array({
           {{"id", "../records"}, {"spot", {{"road", "loop"}, {"at_m", 300}}}, {"levels_kmh", {80}}}})}}},
      {"speed-camera-levels", "SpeedCamera_0", {{"speed_cameras", Json::array({
           {{"id", "Cam_A"}, {"spot", {{"road", "loop"}, {"at_m", 300}}}, {"levels_kmh", {120, 80}}}})}}},
      {"minimap-gas-station", "MinimapFixedItems", {{"minimap_items", {"garage", "gas_station"}}}},
      {"obstacle-weight", "Cone_0", {{"obstacles", Json::array({
           {{"kind", "cone"}, {"spot", {{"road", "spur"}, {"at_m", 20}}}, {"weight_kg", 0}}})}}},
      {"dialogue-range", "Dialogue_0", {{"dialogues", Json::array({
           {{"spot", {{"road", "loop"}, {"at_m", 400}}}, {"first_page", 3}, {"last_page", 1}}})}}},
      {"ground-height", "StartPosition_0", {{"terrain", {{"base_height_m", 60}}}}},
      {"road-radius", "road kink", {{"roads", Json::array({
           {{"id", "loop"}, {"width_m", 10}, {"closed", true}, {"points", {{-150, -150}, {150, -150}, {150, 150}, {-150, 150}}}},
           {{"id", "spur"}, {"width_m", 8}, {"points", {{0, -100}, {0, 0}, {0, 100}}}},
           {{"id", "kink"}, {"width_m", 12}, {"points", {{-100, 0}, {-40, 0}, {-100, 3}}}}})}}},
      {"source", "map.terrain.size_m", {{"terrain", {{"size_m", "big"}}}}},
      {"source", "map.terrain.colour", {{"terrain", {{"colour", 1}}}}},
      {"source", "start position 0", {{"start_positions", Json::array({{{"road", "loop"}, {"at_m", 99999}}})}}},
      {"source", "tutorial start", {{"tutorial_start", {{"road", "nowhere"}}}}},
      {"source", "prop 1", {{"props", Json::array({{{"kind", "sign"}, {"at", {20, 60}}}, {{"kind", "sign"}, {"at", {4, 40}}}})}}},
      {"source", "extra_objects", {{"extra_objects", Json::array({{{"name", "X"}, {"tag", "@no_such_anchor"}}})}}},
      // What is written stays inside the output folder.
      {"source", "map.pack", {{"pack", dataDir + "/../w19-outside.pack"}}},
      {"source", "map.pack", {{"pack", "../../w19-outside.pack"}}},
      {"source", "map.pack", {{"pack", "Maps/./x.pack"}}},
      {"source", "map.scene", {{"scene", "../../w19-outside"}}},
  };
  for (const Case& c : cases) {
    Json map = FixtureMap();
    map.merge_patch(c.patch);
    // The cases share one output folder; clearing the scenes keeps a file from an earlier case
    // from being blamed on this one.
    std::filesystem::remove_all(dataDir + "/Scenes");
    auto r = MapGenerator::Run(map.dump(), dataDir);
    ASSERT_FALSE(r.ok()) << c.rule;
    bool named = false;
    // One patch can break several rules, so it is enough that some fault has this exact rule and
    // an object containing the expected text. The full list goes into the message if none does.
    for (const auto& f : r.faults) named |= f.rule == c.rule && f.object.find(c.object) != std::string::npos;
    std::string all;
    for (const auto& f : r.faults) all += "\n  " + f.Text();
    EXPECT_TRUE(named) << c.rule << " on " << c.object << "; got:" << all;
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/Scenes/FixtureMap.json")) << c.rule;
  }
  for (const char* outside : {"/../w19-outside.pack", "/../../w19-outside.pack", "/../../w19-outside.json"})
    EXPECT_FALSE(std::filesystem::exists(dataDir + outside)) << outside;
}

// Where the spur leaves the loop, its lane back turns onto the loop and each loop lane may turn
// into it; its open end turns traffic round. Each turn runs onto its lane (the map's own rule).
TEST_F(MapGeneratorTest, LanesMeetThroughJunctionsAndTurnRoundAtOpenEnds) {
  auto r = MapGenerator::Run(FixtureMap().dump(), dataDir);
  ASSERT_TRUE(r.ok());
  const Json scene = Json::parse(*Files::ReadText(dataDir + "/Scenes/FixtureMap.json"));
  std::map<std::string, std::string> kinds;
  // The lanes sit under the first object's Roads group, in TrafficWays, one level of children at a
  // time. Objects without components count as having an empty list, and a missing flag counts as
  // false, so plain lanes add nothing to the map.
  for (const Json& group : scene["objects"][0]["children"]) {
    if (group["name"] != "Roads") continue;
    for (const Json& way : group["children"])
      if (way["name"] == "TrafficWays")
        for (const Json& o : way["children"])
          for (const Json& c : o.value("components", Json::array()))
            if (c["type"] == "Spline_Traffic_Lane_Director")
              for (const char* kind : {"isStraight_Right", "isStraight_Left", "isRight", "isLeft"})
                if (c.value(kind, false)) kinds[o["name"]] = kind;
  }
  const std::map<std::string, std::string> expected = {
      {"Director_Junction_0_spur_B", "isRight"},
      {"Director_Junction_0_loop_F", "isStraight_Left"},
      {"Director_Junction_0_loop_B", "isStraight_Right"},
      {"Director_End_spur_F", "isLeft"},
  };
  // Comparing the whole map catches an extra turn as well as a missing or wrong one. The closed
  // loop has no open end, so only the spur has an End entry.
  EXPECT_EQ(kinds, expected);
}

}  // namespace
