/*
 * Runs the map generator with a races source beside the map and checks the race files, the scene
 * and the faults it reports. RaceMap and Races build a pair that passes; the first test inspects
 * what that pair produces, and the second damages a fresh pair once per case. The two belong
 * together: the distances in the routes refer to the map's roads, and obstacles or triggers on a
 * route count as faults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"
#include "support/EngineFixture.h"
#include "tools/mapgen/FixtureMap.h"
#include "tools/mapgen/MapGenerator.h"

using namespace velmora;
using mapgen::FixtureMap;
using mapgen::MapGenerator;
using Json = reflect::Json;

namespace {

// The fixture map without its triggers on the loop, and one boss of four races over it.
Json RaceMap() {
  // Cameras and dialogues go because the lap covers the whole loop and a trigger on a route is a
  // fault. The fixture's obstacle entry can stay: it is placed at 20 m on the spur, while the spur
  // routes keep between 40 and 240 m.
  Json map = FixtureMap();
  map["races"] = "Races.json";
  map["speed_cameras"] = Json::array();
  map["dialogues"] = Json::array();
  return map;
}

// Four boss races and one quick race, each field here being something a later case breaks or a
// check counts. SPUR and SPUR_BACK cover the same 200 m in opposite directions, so their starts
// lie at opposite ends and their icons do not overlap. The king race has its own ai_cars, which
// differ from the boss's king_ai_cars so that a mix-up shows.
Json Races() {
  return Json::parse(R"({
    "materials": {"pin": "Materials/Races/RacePin"}, "series": "S", "quick_series": "Q",
    "routes": {
      "SPUR": {"pieces": [{"road": "spur", "from": 40, "to": 240}]},
      "SPUR_BACK": {"pieces": [{"road": "spur", "from": 240, "to": 40}]},
      "LAP": {"closed": true, "pieces": [{"road": "loop", "from": 0, "to": 0}]},
      "LOOP_HALF": {"pieces": [{"road": "loop", "from": 600, "to": 1100}]}},
    "bosses": [{"name": "B", "class": 1, "rank_band": "Rank_100_300", "recommended_rank": 100,
      "ai_cars": ["Cars/PlayerCars/Arvik/Pell", "Cars/PlayerCars/Solenne/Brio"],
      "king_ai_cars": ["Cars/PlayerCars/Arvik/Pell"],
      "races": [
        {"type": "Sprint", "route": "SPUR", "stage": "A", "ai": 1, "money": 100, "xp": 10},
        {"type": "TimeAttack", "route": "SPUR_BACK", "stage": "B", "money": 100, "xp": 10},
        {"type": "Circuits", "route": "LAP", "stage": "C", "ai": 2, "laps": 2, "money": 100, "xp": 10},
        {"type": "Sprint", "route": "LOOP_HALF", "stage": "King", "ai": 1, "money": 500, "xp": 50,
         "ai_cars": ["Cars/PlayerCars/Solenne/Brio"]}]}],
    "quick": {"ai_cars": ["Cars/PlayerCars/Arvik/Pell"], "races": [
        {"type": "Drift", "route": "SPUR_BACK", "class": 1, "drift_points": 100, "money": 10, "xp": 1}]}})");
}

class RaceGeneratorTest : public EngineFixture {
 protected:
  // Both sources go in as text, so the tests cover the parsing as well as the rules.
  MapGenerator::Result Generate(const Json& map, const Json& races) {
    return MapGenerator::Run(map.dump(), dataDir, races.dump());
  }
};

TEST_F(RaceGeneratorTest, WritesEveryRaceItsIconsAndTheSeries) {
  auto r = Generate(RaceMap(), Races());
  for (const auto& f : r.faults) ADD_FAILURE() << f.Text();
  ASSERT_TRUE(r.ok());
  // Four boss races plus the quick one.
  EXPECT_EQ(r.summary.races, 5);
  EXPECT_EQ(r.summary.raceIcons, 5);
  EXPECT_NE(r.summary.Line().find(", races 5, race icons 5"), std::string::npos) << r.summary.Line();
  // The number in a file name counts races of the same type within a boss: the king race is fourth
  // in the list but the second sprint, hence Sprint_Racing_2.
  for (const char* t : {"Races/Story/S/B/Sprint_Racing_1", "Races/Story/S/B/TimeAttack_Racing_1",
                        "Races/Story/S/B/Circuits_Racing_1", "Races/Story/S/B/Sprint_Racing_2",
                        "Races/QucikRaces/S/Q/Drift_Racing_1"})
    EXPECT_TRUE(Files::Exists(dataDir + "/" + t + ".json")) << t;
  const Json scene = Json::parse(*Files::ReadText(dataDir + "/Scenes/FixtureMap.json"));
  const std::string text = scene.dump();
  // The king race draws from its own list, not the boss's king list.
  const size_t king = text.find("\"RaceIndx\":2");
  ASSERT_NE(king, std::string::npos);
  // Takes the last AI car list written before the king race's number as the one that belongs to
  // it, so this depends on the order in which the scene is written. The boss's king list holds
  // only Pell; had it been used, both checks below would fail.
  const size_t profile = text.rfind("\"Race_Ai_Cars\"", king);
  ASSERT_NE(profile, std::string::npos);
  EXPECT_NE(text.substr(profile, king - profile).find("Solenne/Brio"), std::string::npos);
  EXPECT_EQ(text.substr(profile, king - profile).find("Arvik/Pell"), std::string::npos);
  // Each race line knows the asphalt beside it: the spur's 8 m less the line's offset either way.
  const Json sprint = Json::parse(*Files::ReadText(dataDir + "/Races/Story/S/B/Sprint_Racing_1.json"));
  int lines = 0;
  for (const Json& group : sprint["objects"][0]["children"]) {
    if (group["name"] != "RaceLines") continue;
    for (const Json& line : group["children"])
      for (const Json& c : line["components"]) {
        if (c["type"] != "RaceLineRoom") continue;
        ++lines;
        // The middle sample is taken, away from the ends of the line.
        const size_t mid = c["right"].size() / 2;
        EXPECT_NEAR(c["right"][mid].get<float>() + c["left"][mid].get<float>(), 8.0f, 0.01f) << line["name"];
        // The two sides add up to 8 m and differ by 4 m, so they are 6 m and 2 m: the line runs 2
        // m from the middle of the road. The absolute value lets it lie on either side.
        EXPECT_NEAR(std::fabs(c["right"][mid].get<float>() - c["left"][mid].get<float>()), 4.0f, 0.01f) << line["name"];
      }
  }
  // Without this count, a sprint whose lines had lost their RaceLineRoom would pass the loop
  // unchecked.
  EXPECT_EQ(lines, 2);
  for (const char* part : {"\"ChallengeSeries_Racing\"", "\"BillboardsEditor\"", "\"RacesContainer_Ref\"", "\"MapRoadLane\"",
                           "\"MapRoadJunction\"", "\"MapRacePin\"", "\"BossRace_Container\""})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// One broken races source per rule: the build fails naming the rule and where.
TEST_F(RaceGeneratorTest, ABrokenRacesSourceFailsNamingTheRuleAndTheRace) {
  struct Case {
    const char* rule;
    const char* where;
    // Edits the pair in place. Most cases touch one value, and the indices in the expected place
    // count from 0, after the edit: swapping races 2 and 3 puts the king race at index 2, ahead of
    // stage C, and that index is named. The AI counts fail against the list the race draws from: 3
    // against the boss's two cars, and 2 against the king race's single one.
    std::function<void(Json& map, Json& races)> breakIt;
  } cases[] = {
      {"source", "races.bosses[0].races[0].type", [](Json&, Json& r) { r["bosses"][0]["races"][0]["type"] = "Sprnt"; }},
      {"source", "races.bosses[0].races[0].route", [](Json&, Json& r) { r["bosses"][0]["races"][0]["route"] = "NOPE"; }},
      {"source", "races.bosses[0].races[0].laps", [](Json&, Json& r) { r["bosses"][0]["races"][0]["laps"] = 2; }},
      {"source", "races.bosses[0].races[1].ai",
       [](Json&, Json& r) { r["bosses"][0]["races"][1].update({{"type", "Checkpoints"}, {"gates", 1}, {"ai", 1}}); }},
      {"source", "races.bosses[0].races[2].stage",
       [](Json&, Json& r) { std::swap(r["bosses"][0]["races"][2], r["bosses"][0]["races"][3]); }},
      {"source", "races.bosses.B", [](Json&, Json& r) { r["bosses"][0]["races"][2]["stage"] = "B"; }},
      {"source", "races.bosses[0].races[0].ai", [](Json&, Json& r) { r["bosses"][0]["races"][0]["ai"] = 3; }},
      {"source", "races.bosses[0].races[3].ai", [](Json&, Json& r) { r["bosses"][0]["races"][3]["ai"] = 2; }},
      {"source", "races.bosses[0].races[3].ai_cars[1]",
       [](Json&, Json& r) { r["bosses"][0]["races"][3]["ai_cars"].push_back("Cars/PlayerCars/Solenne/Brio"); }},
      {"source", "races.bosses[0].ai_cars[1]",
       [](Json&, Json& r) { r["bosses"][0]["ai_cars"][1] = "Cars/PlayerCars/Arvik/Pell"; }},
      {"source", "races.series", [](Json&, Json& r) { r["series"] = "../up"; }},
      {"route", "route SPUR piece 0", [](Json&, Json& r) { r["routes"]["SPUR"]["pieces"][0]["to"] = 5000; }},
      {"route", "route SPUR piece 0", [](Json&, Json& r) { r["routes"]["SPUR"]["pieces"][0]["from"] = "@nowhere"; }},
      {"route", "route SPUR piece 1",
       [](Json&, Json& r) { r["routes"]["SPUR"]["pieces"].push_back({{"road", "loop"}, {"from", 300}, {"to", 400}}); }},
      {"race", "races.bosses[0].races[0]", [](Json&, Json& r) { r["bosses"][0]["races"][0].update({{"type", "Circuits"}, {"laps", 1}}); }},
      {"race", "races.bosses[0].races[0]", [](Json&, Json& r) { r["bosses"][0]["races"][0]["type"] = "Drag"; }},
      {"route-trigger", "Races/Story/S/B/Sprint_Racing_2",
       [](Json& m, Json&) {
         // 800 m lies inside LOOP_HALF, which runs from 600 to 1100 m on the loop and carries the
         // second sprint.
         m["speed_cameras"].push_back({{"id", "Cam"}, {"spot", {{"road", "loop"}, {"at_m", 800}}}, {"levels_kmh", {80}}});
       }},
      {"route-obstacle", "Races/Story/S/B/Sprint_Racing_1",
       [](Json& m, Json&) {
         // 150 m is within SPUR's 40 to 240 m, and with no offset the cone stands on the road
         // itself.
         m["obstacles"].push_back({{"kind", "cone"}, {"spot", {{"road", "spur"}, {"at_m", 150}}}, {"offset_m", 0}, {"count", 1}});
       }},
      {"icon-overlap", "Map/Races/WorldRaces/B/Race_01", [](Json&, Json& r) { r["bosses"][0]["races"][1]["route"] = "SPUR"; }},
      {"document", "Scenes/FixtureMap",
       [](Json&, Json& r) { r["bosses"][0]["ai_cars"][0] = "Cars/PlayerCars/Nobody/Nothing"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " at " + c.where);
    // Built anew for each case, since breakIt changes them and the damage would otherwise pile up.
    Json map = RaceMap(), races = Races();
    c.breakIt(map, races);
    auto r = Generate(map, races);
    ASSERT_FALSE(r.ok());
    bool named = false;
    // A broken source may raise further faults, so any one with the exact rule and the expected
    // place within its object will do.
    for (const auto& f : r.faults) named |= f.rule == c.rule && f.object.find(c.where) != std::string::npos;
    EXPECT_TRUE(named) << r.faults[0].Text();
    // Nothing is left written.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/Races/Story/S/B/Sprint_Racing_1.json"));
    // The folder is not cleared between cases, so a file left by one case would fail the following
    // ones too.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/Scenes/FixtureMap.json"));
  }
}

}  // namespace
