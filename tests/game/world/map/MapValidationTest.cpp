/*
 * Checks what loading does to a map that breaks a rule. Each case builds a fresh SmallMap that
 * passes validation, breaks one rule in it, and adds a MapScene to its root, which logs and mends.
 * The test then looks for the rule's name in the log, checks the mended state a frame later, and
 * validates the scene again. All root objects are destroyed between cases, because the counts
 * cover the whole engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/map/MapNames.h"
#include "game/world/map/MapScene.h"
#include "game/world/map/MapValidation.h"
#include "game/world/markers/Markers.h"
#include "game/world/speedcams/SpeedTrapCamera_Ref.h"
#include "game/world/speedcams/SpeedTrap_Icon_Ref.h"
#include "game/world/story/StoryDialogueTrigger.h"
#include "game/world/traffic/Spline_Traffic_Lane_Director.h"
#include "game/world/traffic/TrafficTurnPath.h"
#include "engine/spline/Spline.h"
#include "game/cars/markers/WorldObstacle_Ref.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// A map of one of everything, all within a border ring 200 m across.
struct SmallMap {
  // These pointers own nothing and are not cleared when a case destroys an object, so an
  // afterMending step may use just those its own case left alive.
  GameObject* root;
  StartPosition_Ref *start, *tutorial;
  RespawnPoints_Ref* respawn;
  std::vector<Boarder_Ref*> borders;
  BoxCollider* stationZone;
  GameObject* items;
  SpeedTrapCamera_Ref* camera;
  SpeedTrap_Icon_Ref* icon;
  WorldObstacle_Ref* cone;
  StoryDialogueTrigger* dialogue;
  Spline_Traffic_Lane_Director* director;
  Spline* turn;

  SmallMap() {
    root = GameObject::Create("Map");
    auto child = [&](const std::string& name, glm::vec3 at) {
      GameObject* o = GameObject::Create(name);
      o->transform()->SetParent(root->transform());
      o->transform()->SetPosition(at);
      return o;
    };
    start = child("StartPosition_0", {0, 0.5f, 0})->AddComponent<StartPosition_Ref>();
    tutorial = child(MapNames::kTutorialStart, {10, 0.5f, 0})->AddComponent<StartPosition_Ref>();
    respawn = child("RespawnPoint_0", {0, 0.5f, 20})->AddComponent<RespawnPoints_Ref>();
    struct Side {
      glm::vec3 at, size;
    };
    // Each wall is centred 105 m out and 10 m thick, so its inner face lies at 100 m. The 220 m
    // length reaches 110 m each way, so the walls overlap at the corners and leave no gap.
    for (Side s : {Side{{0, 0, 105}, {220, 100, 10}}, Side{{0, 0, -105}, {220, 100, 10}}, Side{{105, 0, 0}, {10, 100, 220}},
                   Side{{-105, 0, 0}, {10, 100, 220}}}) {
      GameObject* b = child("Border", s.at);
      auto* box = b->AddComponent<BoxCollider>();
      box->SetSize(s.size);
      box->SetTrigger(true);
      borders.push_back(b->AddComponent<Boarder_Ref>());
    }
    GameObject* station = child("GasStationTrigger", {50, 2, 0});
    stationZone = station->AddComponent<BoxCollider>();
    // Centred on x = 50, the zone spans 45 to 55, so the minimap's GasStation item at (50, 1, 0)
    // lies inside it.
    stationZone->SetSize({10, 5, 10});
    stationZone->SetTrigger(true);
    station->AddComponent<GasStation_Ref>();
    items = child(MapNames::kMinimapFixedItems, {0, 0, 0});
    // The order matters: GasStation must be child 0. The minimap-gas-station case breaks this by
    // moving Garage to the front.
    for (auto [name, at] : {std::pair{"GasStation", glm::vec3(50, 1, 0)}, std::pair{"Garage", glm::vec3(-50, 1, 0)}}) {
      GameObject* i = GameObject::Create(name);
      i->transform()->SetParent(items->transform());
      i->transform()->SetPosition(at);
    }
    GameObject* cam = child("SpeedCamera_0", {0, 0, -50});
    auto* camZone = cam->AddComponent<BoxCollider>();
    camZone->SetTrigger(true);
    camera = cam->AddComponent<SpeedTrapCamera_Ref>();
    camera->SpeedtrapID = "Cam_A";
    // The speeds rise from level to level, and the icon below holds one star entry per level. The
    // camera cases swap the two speeds or drop a star.
    camera->SpeedTraps = {{80, 0, 1}, {120, 0, 1}};
    GameObject* iconObject = GameObject::Create("Icon");
    iconObject->transform()->SetParent(cam->transform());
    icon = iconObject->AddComponent<SpeedTrap_Icon_Ref>();
    // Null entries are enough here, since the clean map passes validation with them.
    icon->Stars = {nullptr, nullptr};
    camera->SpeedTrapIcon = iconObject;
    cone = child("Cone_0", {5, 0, 5})->AddComponent<WorldObstacle_Ref>();
    cone->ObjectWeight = 4;
    GameObject* d = child("Dialogue_0", {0, 0, 40});
    auto* dz = d->AddComponent<BoxCollider>();
    dz->SetTrigger(true);
    dialogue = d->AddComponent<StoryDialogueTrigger>();
    // The start index must not pass the end index; the dialogue-range case sets it to 3 against an
    // end of 2.
    dialogue->StoryDialogues_StartIndx = 1;
    dialogue->StoryDialogues_EndIndx = 2;
    // A lane along x, one along z, and the right turn from the first onto the second.
    auto spline = [&](const std::string& name, std::vector<glm::vec3> points) {
      auto* s = child(name, {0, 0, 0})->AddComponent<Spline>();
      s->SetPoints(std::move(points), false);
      return s;
    };
    Spline* east = spline("LaneEast", {{-80, 0, 0}, {80, 0, 0}});
    Spline* north = spline("LaneNorth", {{0, 0, -80}, {0, 0, 80}});
    // The first two points lie on the east lane and the last two on the north lane, where x is 0.
    // The traffic-ways case ends the turn at x = 6 instead, 6 m off its exit lane.
    turn = spline("Turn", {{-10, 0, 0}, {-3, 0, 0}, {0, 0, 3}, {0, 0, 10}});
    turn->gameObject()->AddComponent<TrafficTurnPath>()->Exit = north;
    director = child("Director", {-10, 0, 0})->AddComponent<Spline_Traffic_Lane_Director>();
    director->Lane = east;
    // The way straight on is the lane itself, so it stays valid when the turn is removed.
    director->Spline_Straight = east;
    director->Spline_Right = turn;
    director->isStraight_Right = true;
  }
};

using MapValidationTest = EngineFixture;

// Counts across the whole engine, not just under the map's root, so objects left over from an
// earlier case would distort the result.
template <class T>
size_t Count() {
  return Engine::current()->FindAll<T>(true).size();
}

// At load every broken rule is logged and mended, so that no manager meets an empty list, an index
// out of range or a spot it cannot leave; what cannot be mended is only logged.
TEST_F(MapValidationTest, ALoadedMapMendsEachBrokenRule) {
  // The rule is also the tag expected in the log, as in "map: border-ring: ". Both functions get
  // the same map, before and after MapScene is added.
  struct Case {
    const char* rule;
    std::function<void(SmallMap&)> breakIt;
    std::function<void(SmallMap&)> afterMending;
  };
  // A rule may appear twice when its broken values are mended differently: a NaN weight becomes
  // 10, while -5 becomes 1.
  const Case cases[] = {
      {"zone-trigger", [](SmallMap& m) { m.stationZone->SetTrigger(false); },
       [](SmallMap& m) { EXPECT_TRUE(m.stationZone->isTrigger()) << "a solid zone would be a wall"; }},
      {"spot-in-border", [](SmallMap& m) { m.start->transform()->SetPosition({0, 0.5f, 104}); },
       [](SmallMap&) { EXPECT_EQ(Count<StartPosition_Ref>(), 1u) << "only the tutorial start is left"; }},
      {"spot-beyond-border", [](SmallMap& m) { m.respawn->transform()->SetPosition({500, 0.5f, 0}); },
       [](SmallMap&) {
         // The respawn point at x = 500 is removed, which leaves the map with none, so mending one
         // rule also calls for the fallback of another.
         auto r = Engine::current()->FindAll<RespawnPoints_Ref>(true);
         ASSERT_EQ(r.size(), 1u);
         EXPECT_EQ(r[0]->transform()->position(), glm::vec3(0, 0.5f, 0)) << "the fallback stands on the first start";
       }},
      {"start-positions", [](SmallMap& m) { Destroy(m.start); Destroy(m.tutorial); },
       [](SmallMap& m) {
         // With both starts gone, the respawn point is the spot left to copy, and the new ordinary
         // start is expected first in the list.
         auto s = Engine::current()->FindAll<StartPosition_Ref>(true);
         ASSERT_EQ(s.size(), 2u) << "a start and the tutorial start";
         EXPECT_EQ(s[0]->transform()->position(), m.respawn->transform()->position());
       }},
      {"tutorial-start", [](SmallMap& m) { m.tutorial->gameObject()->name = "Elsewhere"; },
       [](SmallMap&) { EXPECT_EQ(Count<StartPosition_Ref>(), 3u); }},
      {"respawn-points", [](SmallMap& m) { Destroy(m.respawn); }, [](SmallMap&) { EXPECT_EQ(Count<RespawnPoints_Ref>(), 1u); }},
      {"border-ring", [](SmallMap& m) { for (auto* b : m.borders) Destroy(b); },
       [](SmallMap&) { EXPECT_EQ(Count<StartPosition_Ref>(), 2u) << "without a ring no spot is judged by it"; }},
      {"speed-camera-id", [](SmallMap& m) { m.camera->SpeedtrapID = "../Cam_A"; },
       [](SmallMap&) { EXPECT_EQ(Count<SpeedTrapCamera_Ref>(), 0u) << "its record file would land elsewhere"; }},
      {"speed-camera-levels", [](SmallMap& m) { m.camera->SpeedTraps = {{120, 0, 1}, {80, 0, 1}}; },
       [](SmallMap&) { EXPECT_EQ(Count<SpeedTrapCamera_Ref>(), 0u); }},
      {"speed-camera-stars", [](SmallMap& m) { m.icon->Stars.pop_back(); },
       [](SmallMap&) { EXPECT_EQ(Count<SpeedTrapCamera_Ref>(), 0u); }},
      {"minimap-gas-station", [](SmallMap& m) { m.items->transform()->GetChild(1)->SetSiblingIndex(0); },
       [](SmallMap& m) { EXPECT_EQ(m.items->transform()->GetChild(0)->gameObject()->name, "GasStation"); }},
      {"obstacle-weight", [](SmallMap& m) { m.cone->ObjectWeight = NAN; },
       [](SmallMap& m) { EXPECT_EQ(m.cone->ObjectWeight, 10.0f); }},
      {"obstacle-weight", [](SmallMap& m) { m.cone->ObjectWeight = -5; },
       [](SmallMap& m) { EXPECT_EQ(m.cone->ObjectWeight, 1.0f); }},
      {"dialogue-range", [](SmallMap& m) { m.dialogue->StoryDialogues_StartIndx = 3; },
       [](SmallMap&) { EXPECT_EQ(Count<StoryDialogueTrigger>(), 0u); }},
      {"ground-height", [](SmallMap& m) { m.start->transform()->SetPosition({0, 35, 0}); },
       [](SmallMap&) { EXPECT_EQ(Count<StartPosition_Ref>(), 2u) << "too high is only logged"; }},
      {"traffic-ways", [](SmallMap& m) { m.turn->SetPoints({{-10, 0, 0}, {-3, 0, 0}, {3, 0, 3}, {6, 0, 10}}, false); },
       [](SmallMap& m) {
         EXPECT_EQ(m.director->Spline_Right.get(), nullptr) << "a turn that ends off its lane is taken out";
         EXPECT_EQ(m.director->Spline_Straight.get(), m.director->Lane.get());
       }},
  };
  // Violations of these two rules may remain after loading; a violation of any other rule fails
  // the final check.
  const std::set<std::string> onlyLogged = {"border-ring", "ground-height"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    SmallMap map;
    engine->Step(1 / 60.f);
    // Proves that the later log entry comes from the break and not from the map as built.
    ASSERT_TRUE(MapValidation::Check({map.root}).empty()) << "the small map keeps every rule";
    c.breakIt(map);
    // Gives the break a frame to take effect, destroyed objects included, before the map is
    // loaded.
    engine->Step(1 / 60.f);
    // Capture begins right before MapScene is added, and no frame runs before the log is read, so
    // adding the component must itself do the logging.
    LogCapture log;
    map.root->AddComponent<MapScene>();
    EXPECT_TRUE(log.Contains(std::string("map: ") + c.rule + ": ")) << "the broken rule is logged";
    engine->Step(1 / 60.f);
    c.afterMending(map);
    // Validates all roots rather than map.root alone, so objects that mending places outside the
    // map are covered too.
    for (const MapViolation& v : MapValidation::Check(Engine::current()->RootObjects()))
      EXPECT_TRUE(onlyLogged.count(v.rule)) << "still broken after mending: " << v.Text();
    for (GameObject* r : Engine::current()->RootObjects()) Destroy(r);
    engine->Step(1 / 60.f);
  }
}

}  // namespace
