/*
 * Builds the start of a map by hand in a small world and steps the engine through it, checking
 * what happens and at which game time. Most tests set up a car, spots or streamers first, then
 * create the start driver, let game time pass and read the driver, the car and the shared UI. The
 * long timeline test polls conditions during the run and compares their first times with a table
 * of offsets. The rest cover the choice of the start spot, the counting of loaded streamers, and
 * two helpers that bind a streamer or load a list of scenes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/markers/Markers.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/start/SceneManager_Master.h"
#include "game/world/start/WorldStreamer.h"
#include "game/world/start/World_Master.h"
#include "support/MapWorldFixture.h"

using namespace velmora;

namespace {

// The hud and camera pointers stay null until Driver() has run, so a test that polls them has to
// call it first.
class MapStart : public MapWorldFixture {
 protected:
  // The object is switched on or off before the component is added, so an inactive spot is
  // inactive from the moment its component exists.
  StartPosition_Ref* Spot(glm::vec3 at, float yaw, bool active = true) {
    GameObject* o = GameObject::Create("StartPosition");
    o->transform()->SetPosition(at);
    o->transform()->SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    o->SetActive(active);
    return o->AddComponent<StartPosition_Ref>();
  }
  Gameplay_Master* Driver() {
    auto* d = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
    hud = GameObject::Create("HUD")->AddComponent<Gameplay_HUD_Master>();
    camera = GameObject::Create("Cameras")->AddComponent<Camera_Master>();
    return d;
  }
  // The driver collects streamers by this tag. A streamer made disabled keeps its progress at 0
  // until something enables it, which lets a test write the progress values itself.
  WorldStreamer* Streamer(bool enabled = true) {
    GameObject* o = GameObject::Create("Streamer");
    o->tag = "SceneStreamer";
    auto* s = o->AddComponent<WorldStreamer>();
    s->SetEnabled(enabled);
    return s;
  }
  Gameplay_HUD_Master* hud = nullptr;
  Camera_Master* camera = nullptr;
};

// What the start sequence has done, each with the game time it was first seen at.
struct Timeline {
  std::map<std::string, float> at;
  // The first sighting wins: a condition that turns false and true again keeps its original time.
  // Time is read when polled, so an entry can lag the real change by about a frame.
  void See(const std::string& what, bool now) {
    if (now && !at.count(what)) at[what] = Time::time();
  }
};

struct Step {
  const char* what;
  float after;  // seconds after the set-up frame; negative: never
};

// The tolerance is a frame and a half at 60 frames a second, 0.025 s: a step due at 1.5 s passes
// when seen between 1.475 and 1.525. A step with a negative time must be missing from the timeline
// altogether.
void ExpectTimeline(const Timeline& seen, float setupAt, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    auto it = seen.at.find(s.what);
    if (s.after < 0) {
      EXPECT_EQ(it, seen.at.end()) << s.what;
      continue;
    }
    ASSERT_NE(it, seen.at.end()) << s.what;
    EXPECT_NEAR(it->second - setupAt, s.after, 1.5f / 60.0f) << s.what;
  }
}

}  // namespace

TEST_F(MapStart, NormalStartAndReSetupFollowTheirTimelines) {
  GameObject* player = SpawnPlayerCar();
  StartPosition_Ref* spot = Spot(glm::vec3(40.0f, 0.5f, -12.0f), 90.0f);
  // Completed tutorials ask for a draw over StartPositions, which is not filled here. The tutorial
  // spot is the one spot in the world and stands in when that list is empty.
  tutorial->isTutorialsCompleted_Indx = 1;
  const float startedAt = Time::time();
  Gameplay_Master* driver = Driver();
  driver->tutorialStartPositions = spot;

  Timeline seen;
  // Returning false keeps RunUntil going for its full time, so late steps are recorded too.
  // "frozen" is looked at before "released", because a car that has not been frozen yet is also
  // not kinematic and would otherwise count as released on the first frame.
  auto watch = [&] {
    seen.See("frozen", body->isKinematic);
    seen.See("released", seen.at.count("frozen") && !body->isKinematic);
    seen.See("woken", carProfile->isCarActive);
    seen.See("HUD containers", Shown(ui->HUDContainer) && Shown(ui->PointsCollectorContainer) &&
                                   Shown(ui->Controllers_Container));
    seen.See("HUD and camera set-up", hud->Setup && camera->Setup);
    seen.See("fade-out", fade->WaitFadeOut);
    seen.See("loading screen hidden", !Shown(loading->LoadingScreenContainer));
    return false;
  };
  RunUntil(watch, 8.0f);
  ASSERT_TRUE(seen.at.count("frozen"));
  // The frame in which the car is first seen frozen is the zero point for the offsets below.
  const float setupAt = seen.at["frozen"];
  EXPECT_NEAR(setupAt - startedAt, 1.25f, 2.5f / 60.0f);  // started a frame later, seen a frame after
  EXPECT_EQ(driver->Player.get(), player);
  EXPECT_TRUE(driver->inGameplay);
  EXPECT_FALSE(profile->Check_Get_Player_OnGameplay) << "the entry flag is read once";
  // The loading screen runs on its own clock, 5 s from the start and not from the set-up. With the
  // set-up at 1.25 s its offset comes to 3.75 s, so it goes before the fade-out at 5.5 s.
  ExpectTimeline(seen, setupAt,
                 {{"woken", 0.0f}, {"released", 1.5f}, {"HUD containers", 2.0f}, {"HUD and camera set-up", 2.0f},
                  {"fade-out", 5.5f}, {"loading screen hidden", startedAt + 5.0f - setupAt}});
  // The car stood on the spot when it was released, facing along it.
  EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 1.0f);
  EXPECT_NEAR(player->transform()->position().x, 40.0f, 0.5f);
  EXPECT_NEAR(player->transform()->position().z, -12.0f, 0.5f);

  // A car swap: the new car is re-set up where it stands, with HUD, containers and fade left alone.
  ui->HUDContainer->SetActive(false);
  Spawn();
  GameObject* swapped = car->gameObject();
  // The Player tag moves over before the old car is destroyed, so a search by tag finds the new
  // car alone.
  swapped->tag = "Player";
  swapped->transform()->SetPosition(glm::vec3(-30.0f, 0.3f, 5.0f));
  player->tag = "Untagged";
  Destroy(player);
  // The watcher below reads carProfile, which still pointed at the car just destroyed.
  carProfile = swapped->GetComponent<Car_Profile>();
  driver->Player = swapped;
  // The first start used up the entry flag, as checked above, so it is raised again along with the
  // two set-up flags.
  driver->Setup = driver->Setup_WithoutCarFullReset = profile->Check_Get_Player_OnGameplay = true;
  Timeline again;
  auto watchAgain = [&] {
    again.See("frozen", body->isKinematic);
    again.See("released", again.at.count("frozen") && !body->isKinematic);
    again.See("woken", carProfile->isCarActive);
    again.See("HUD containers", Shown(ui->HUDContainer));
    // Both flags were up at the end of the first start. The 2.0 s expected below holds only if
    // they drop in between; flags left up would be seen on the first frame.
    again.See("HUD and camera set-up", hud->Setup && camera->Setup);
    again.See("fade-out", fade->WaitFadeOut);
    return false;
  };
  // Seven seconds reach past 5.5 s, when the first start faded out, so a missing fade-out means it
  // was left out and is not just late.
  RunUntil(watchAgain, 7.0f);
  ASSERT_TRUE(again.at.count("frozen"));
  ExpectTimeline(again, again.at["frozen"],
                 {{"woken", 0.0f}, {"released", 1.5f}, {"HUD containers", -1}, {"HUD and camera set-up", 2.0f},
                  {"fade-out", -1}});
  EXPECT_EQ(driver->Player.get(), swapped);
  // The start spot is at x 40, so a car placed again would be 70 m away from here.
  EXPECT_NEAR(swapped->transform()->position().x, -30.0f, 0.5f) << "a re-setup does not place the car";
}

TEST_F(MapStart, AStartWithoutTheEntryFlagStillStartsTheCar) {
  SpawnPlayerCar();
  profile->Check_Get_Player_OnGameplay = false;
  Gameplay_Master* driver = Driver();
  driver->tutorialStartPositions = Spot(glm::vec3(5.0f, 0.5f, 5.0f), 0.0f);
  // Four seconds is well past the 1.25 s at which a normal start wakes the car.
  Run(4.0f);
  EXPECT_TRUE(carProfile->isCarActive);
  EXPECT_TRUE(driver->inGameplay);
  EXPECT_TRUE(log->Contains("without the map-entry flag"));
}

TEST_F(MapStart, AMapWithoutStartPositionsStartsTheCarWhereItStands) {
  // A place away from the origin shows up a car that was moved to a default position.
  SpawnPlayerCar(glm::vec3(7.0f, 0.3f, 9.0f));
  Driver();
  Run(4.0f);
  EXPECT_TRUE(carProfile->isCarActive);
  EXPECT_NEAR(car->transform()->position().x, 7.0f, 0.5f);
  EXPECT_TRUE(log->Contains("no start position"));
}

// Until the tutorials are completed the car always starts on the tutorial spot; afterwards the
// spot is drawn from every start position, inactive ones included.
TEST_F(MapStart, StartSpotIsTheTutorialSpotOrADrawOverAllSpots) {
  StartPosition_Ref* a = Spot(glm::vec3(0.0f), 0.0f);
  StartPosition_Ref* b = Spot(glm::vec3(10.0f, 0.0f, 0.0f), 0.0f, false);
  StartPosition_Ref* c = Spot(glm::vec3(20.0f, 0.0f, 0.0f), 0.0f);
  StartPosition_Ref* tutorialSpot = Spot(glm::vec3(30.0f, 0.0f, 0.0f), 0.0f);
  Gameplay_Master* driver = Driver();
  driver->StartPositions = {a, b, c};
  driver->tutorialStartPositions = tutorialSpot;

  Random::InitState(7);
  std::set<StartPosition_Ref*> drawn;
  // Sixty fair draws over three spots miss a given one with a chance of about 3 in 100 billion,
  // and the fixed seed makes the outcome the same on each run.
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(driver->ChooseStartPosition(false), tutorialSpot);
    drawn.insert(driver->ChooseStartPosition(true));
  }
  EXPECT_EQ(drawn, (std::set<StartPosition_Ref*>{a, b, c}));
  Random::InitState(7);
  StartPosition_Ref* first = driver->ChooseStartPosition(true);
  Random::InitState(7);
  EXPECT_EQ(driver->ChooseStartPosition(true), first) << "the draw repeats with the seed";

  // Either kind of spot stands in for the other; with none at all there is no spot.
  driver->StartPositions.clear();
  EXPECT_EQ(driver->ChooseStartPosition(true), tutorialSpot);
  driver->StartPositions = {c};
  driver->tutorialStartPositions = nullptr;
  EXPECT_EQ(driver->ChooseStartPosition(false), c);
  driver->StartPositions.clear();
  EXPECT_EQ(driver->ChooseStartPosition(true), nullptr);
}

// The world counts as loaded once every streamer is fully in; a progress of exactly 1 is in,
// and one streamer in out of two never adds up to the whole world.
TEST_F(MapStart, LoadingProgressCountsEveryStreamerOnce) {
  struct Case {
    const char* name;
    std::vector<std::vector<float>> progress;  // per frame, one value per streamer
    int readyFrame;                            // -1: never
  };
  // In the third case the first streamer stays at 1.5 for four frames. Adding it again each frame
  // would make the count 2 on frame 1, yet the second streamer has not passed 0.9, so the count
  // has to stay at 1 and the world is not ready.
  const Case cases[] = {
      {"exactly 1 counts", {{0.5f}, {1.0f}}, 1},
      {"above 1 counts", {{1.2f}}, 0},
      {"one of two stays unloaded", {{1.5f, 0.2f}, {1.5f, 0.2f}, {1.5f, 0.2f}, {1.5f, 0.9f}}, -1},
      {"the second loads later", {{1.5f, 0.2f}, {1.5f, 0.2f}, {1.5f, 1.0f}}, 2},
  };
  for (const Case& c : cases) {
    // The first row decides how many streamers are made, so the rows of a case need the same
    // length.
    std::vector<WorldStreamer*> streamers;
    for (size_t i = 0; i < c.progress[0].size(); ++i) streamers.push_back(Streamer(false));
    Gameplay_Master* driver = Driver();
    // One frame lets the driver collect its streamers before the check is switched on by hand,
    // which spares the case the normal start's wait.
    engine->Step(1.0f / 60.0f);
    driver->checkLoadingProgress = true;
    int ready = -1;
    for (size_t f = 0; f < c.progress.size(); ++f) {
      // Progress is written before the step, so the count read after it belongs to frame f.
      for (size_t i = 0; i < streamers.size(); ++i) streamers[i]->LoadingProgress = c.progress[f][i];
      engine->Step(1.0f / 60.0f);
      if (driver->LoadingProgressCount == static_cast<int>(streamers.size()) && ready < 0) ready = static_cast<int>(f);
    }
    EXPECT_EQ(ready, c.readyFrame) << c.name;
    EXPECT_LE(driver->LoadingProgressCount, static_cast<int>(streamers.size())) << c.name;
    // Streamers left behind would carry the tag into the next case, where the new driver would
    // find and count them as well.
    for (WorldStreamer* s : streamers) Destroy(s->gameObject());
    Destroy(driver->gameObject());
    engine->Step(1.0f / 60.0f);
  }
}

// The one-tile map's streamer is in once it has a car to load around; the start hands it the car.
TEST_F(MapStart, StreamerStandInLoadsOnceBoundToTheCar) {
  SpawnPlayerCar();
  WorldStreamer* s = Streamer(false);
  GameObject::Create("Empty")->tag = "SceneStreamer";
  Gameplay_Master* driver = Driver();
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(driver->Streamers.size(), 1u) << "a tagged object without a streamer is left out";
  EXPECT_TRUE(log->Contains("carries none"));
  // About one second in, the start is still short of its set-up at 1.25 s, so the streamer has
  // neither a car nor any progress.
  Run(1.0f);
  EXPECT_FALSE(s->enabled());
  EXPECT_EQ(s->LoadingProgress, 0.0f);
  Run(2.5f);
  EXPECT_TRUE(s->enabled());
  EXPECT_EQ(s->player.get(), driver->Player.get());
  EXPECT_GT(s->LoadingProgress, 1.0f);
  EXPECT_EQ(driver->LoadingProgressCount, 1) << "the world counts as loaded";
}

TEST_F(MapStart, SingleStreamerBinderTakesTheDriversCarAfterItsWait) {
  WorldStreamer* s = Streamer(false);
  // Without the tag the driver does not pick this streamer up, so a car bound to it below comes
  // from the binder.
  s->gameObject()->tag = "Untagged";
  Gameplay_Master* driver = Driver();
  auto* binder = GameObject::Create("SceneManager")->AddComponent<SceneManager_Master>();
  // The two runs bracket the binder's wait: still down at 1.4 s, up by 1.7 s.
  Run(1.4f);
  EXPECT_FALSE(binder->getStreamersNow);
  Run(0.3f);
  EXPECT_TRUE(binder->getStreamersNow) << "it waits while the driver has no car";
  EXPECT_FALSE(s->player);
  SpawnPlayerCar();
  driver->Player = car->gameObject();
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(s->player.get(), car->gameObject());
  EXPECT_TRUE(s->enabled());
  EXPECT_EQ(binder->Streamer.get(), s);
  EXPECT_FALSE(binder->getStreamersNow);
}

TEST_F(MapStart, SceneListLoaderLoadsNoMoreThanItsList) {
  auto* world = GameObject::Create("World")->AddComponent<World_Master>();
  world->scenesNames = {"TestGround"};
  world->ScenesCount = 3;
  // Loads requested before this point are subtracted, so the check counts the loader's own.
  long before = engine->sceneLoadsRequested();
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(engine->sceneLoadsRequested() - before, 1);
  EXPECT_FALSE(world->LoadScenesNow);
  EXPECT_TRUE(log->Contains("3 asked but the list holds 1"));
  EXPECT_TRUE(log->Contains("Loaded Scenes TestGround"));
}
