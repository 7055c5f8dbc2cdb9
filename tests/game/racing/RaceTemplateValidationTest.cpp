/*
 * Shows that the template validation names the right rule for each kind of damage. A case loads a
 * generated race as JSON, spoils one thing in the document or in its definition, and sends both
 * through Check. That writes the document to a folder of its own, loads it through the engine and
 * collects the violations. The helpers at the top find the parts to spoil. One case changes
 * nothing and must come back without violations, which shows that the faults in the others come
 * from their breaks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"
#include "game/racing/records/RacingTypesProfile.h"
#include "game/racing/template/RaceTemplateValidation.h"
#include "support/EngineFixture.h"

using namespace velmora;
using Json = reflect::Json;

namespace {

using Type = RacingTypesProfile::RacingTypes;

// Looks through the direct children and hands back a reference into the document, so an edit lands
// in the race itself. A missing name throws, so a renamed object can't leave a case silently
// unbroken.
Json& Child(Json& o, const std::string& name) {
  for (Json& c : o["children"])
    if (c["name"] == name) return c;
  throw std::runtime_error("no child " + name);
}
// Returns right after erasing, since the list has shifted and its size has changed. An unknown
// name leaves the list alone, and the case then fails because its fault doesn't turn up.
void DropChild(Json& o, const std::string& name) {
  Json& list = o["children"];
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]["name"] == name) return list.erase(i);
}
Json& ComponentOf(Json& o, const std::string& type) {
  for (Json& c : o["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no component " + type);
}

// A generated desert race, broken one way at a time; each break is one rule's fault.
class RaceTemplateValidationTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previous = Assets::GeneratedRoot();
  }
  // The root is put back here as well, in case a test ended before Check could do so. Clearing the
  // cache keeps the spoiled race from reaching later tests.
  void TearDown() override {
    Assets::SetGeneratedRoot(previous);
    Resources::ClearCache();
    EngineFixture::TearDown();
  }
  // Reads under the root set at that moment, so Check has to restore the previous one before the
  // next case loads its race.
  static Json Desert(const std::string& path) {
    return Json::parse(*Assets::ReadText("Races/Story/ZIZ/" + path));
  }
  std::vector<MapViolation> Check(const Json& doc, const RacingTypesProfile& d) {
    const std::string dir = dataDir + "/generated";
    std::filesystem::create_directories(dir + "/Fixture");
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before it is loaded below.
    std::ofstream(dir + "/Fixture/Race.json") << doc.dump();
    Assets::SetGeneratedRoot(dir);
    // Each case uses the same path, Fixture/Race, so a cached copy would bring back the previous
    // case's document.
    Resources::ClearCache();
    std::vector<MapViolation> out;
    DocumentReport report = Documents::Validate("Fixture/Race", [&](const std::vector<GameObject*>& roots) {
      out = RaceTemplateValidation::Check(roots, d);
    });
    Assets::SetGeneratedRoot(previous);
    // Errors from loading fail the test on their own account, so they can't pass for a broken
    // rule.
    for (const std::string& e : report.errors) ADD_FAILURE() << e;
    return out;
  }
  static RacingTypesProfile Definition(Type type, int ai) {
    RacingTypesProfile d;
    d.racingTypes = type;
    d.CarDifficultyLvl_Stage = ai > 0 ? 1 : 0;
    const char* cars[] = {"Cars/PlayerCars/Arvik/Pell", "Cars/PlayerCars/Solenne/Brio", "Cars/PlayerCars/Qasr/Wadi",
                          "Cars/PlayerCars/Arvik/Tarn GT", "Cars/PlayerCars/Solenne/Cirrus",
                          "Cars/PlayerCars/Drayke/Ridgeback", "Cars/PlayerCars/Velmora/Sandstorm",
                          "Cars/PlayerCars/Qasr/Mirage"};
    // Eight paths are listed, so up to eight rivals all differ; the remainder keeps a larger count
    // inside the array. The grid-draws case depends on this and gives the third rival the first
    // one's car.
    for (int i = 0; i < ai; ++i) d.racing_CarsRank_Profile.Race_Ai_Cars.push_back({{TemplateRef{cars[i % 8]}}, 1});
    return d;
  }
  std::string previous;
};

TEST_F(RaceTemplateValidationTest, EachBrokenRuleIsNamedWithItsObject) {
  struct Case {
    // An empty rule marks the unbroken race, for which any violation is a failure.
    const char* rule;
    const char* race;
    Type type;
    int ai;
    std::function<void(Json& root, RacingTypesProfile& d)> breakIt;
  } cases[] = {
      {"", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3, [](Json&, RacingTypesProfile&) {}},
      {"grid-slots", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3, [](Json& r, RacingTypesProfile&) { DropChild(Child(r, "Grid"), "AiPosition_1"); }},
      {"grid-slots", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) { ComponentOf(Child(Child(r, "Grid"), "AiPosition_2"), "AiPositions_Ref")["indx"] = 9; }},
      {"grid-draws", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json&, RacingTypesProfile& d) { d.racing_CarsRank_Profile.Race_Ai_Cars[2].Cars[0].path = "Cars/PlayerCars/Arvik/Pell"; }},
      {"race-cars", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json&, RacingTypesProfile& d) { d = Definition(Type::Sprint, 8); }},
      {"followers", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3, [](Json& r, RacingTypesProfile&) { DropChild(Child(r, "Followers"), "Follower_0"); }},
      {"followers", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) {
         // Both followers now run on the same spline. Their number is still right, so a check that
         // merely counts them would miss it.
         ComponentOf(Child(Child(r, "Followers"), "Follower_0"), "SplineController")["spline"] =
             ComponentOf(Child(Child(r, "Followers"), "Follower_1"), "SplineController")["spline"];
       }},
      {"player-slot", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3, [](Json& r, RacingTypesProfile&) { DropChild(Child(r, "Grid"), "PlayerPosition"); }},
      {"race-type", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3, [](Json&, RacingTypesProfile& d) { d.racingTypes = Type::TimeAttack; }},
      {"waypoints", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) {
         // Two waypoints go from the middle of the route, while the ones before them stay.
         DropChild(Child(r, "Waypoints"), "Waypoint_2");
         DropChild(Child(r, "Waypoints"), "Waypoint_3");
       }},
      {"finish-line", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3, [](Json& r, RacingTypesProfile&) { DropChild(r, "FinishLine"); }},
      {"corners", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) {
         // Keeps the first two corners and drops the rest.
         Json& corners = Child(r, "Corners")["children"];
         corners.erase(corners.begin() + 2, corners.end());
       }},
      {"zone-trigger", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) { ComponentOf(Child(Child(r, "Waypoints"), "Waypoint_1"), "BoxCollider")["isTrigger"] = false; }},
      {"progress", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) { ComponentOf(Child(r, "ProgressRunner"), "SphereCollider")["isTrigger"] = false; }},
      {"lap-route", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) { ComponentOf(Child(r, "ProgressSpline"), "Spline")["closed"] = true; }},
      {"checkpoints", "Dune_Crew/Checkpoints_Racing_1", Type::Checkpoints, 0,
       [](Json& r, RacingTypesProfile&) { ComponentOf(r, "Checkpoints_Racing")["Checkpoints"].erase(0); }},
      {"speed-traps", "Dune_Crew/SpeedTrap_Racing_1", Type::SpeedTrap, 3,
       [](Json& r, RacingTypesProfile&) { ComponentOf(r, "SpeedTraps_Racing")["speedTraps"].erase(0); }},
      {"laps", "Dune_Crew/Circuits_Racing_1", Type::Circuits, 3, [](Json&, RacingTypesProfile&) {}},
      {"line-room", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) { ComponentOf(Child(Child(r, "RaceLines"), "Line_1"), "RaceLineRoom")["left"][3] = -2; }},
      {"line-room", "Dune_Crew/Sprint_Racing_2", Type::Sprint, 3,
       [](Json& r, RacingTypesProfile&) { ComponentOf(Child(Child(r, "RaceLines"), "Line_0"), "RaceLineRoom")["right"].erase(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " on " + c.race);
    // The race is parsed afresh for each case, so breaks don't pile up.
    Json doc = Desert(c.race);
    RacingTypesProfile d = Definition(c.type, c.ai);
    // Lap races get two laps so that a missing count doesn't hide the fault under test. The laps
    // case is left out because the missing count is its break, which is why its function does
    // nothing.
    if (RacingTypesProfile::IsLapRace(c.type) && std::string(c.rule) != "laps") d.Circuits_KnockoutProfile.TotalLaps = 2;
    // The race's root is the first object in the document, and the breaks find their way down from
    // it.
    c.breakIt(doc["objects"][0], d);
    const auto faults = Check(doc, d);
    if (!*c.rule) {
      for (const auto& f : faults) ADD_FAILURE() << f.Text();
      continue;
    }
    // The rule broken comes first; a break may also leave others broken after it.
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].rule, c.rule) << faults[0].Text();
    EXPECT_NE(faults[0].object.find("Racing_"), std::string::npos) << faults[0].Text();
  }
}

}  // namespace
