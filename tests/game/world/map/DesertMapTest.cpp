#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/physics/Physics.h"
#include "game/world/map/MapNames.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/world/navigator/GamePlayMap_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/story/Objectives_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/cars/markers/Markers.h"
#include "game/world/markers/Markers.h"
#include "support/CarOnFlatGroundFixture.h"
#include "support/RingLane.h"

using namespace velmora;

namespace {

// The generated desert map, loaded as the game loads it.
class DesertMap : public CarOnFlatGroundFixture {
 protected:
  void SetUp() override {
    flatGround = false;
    CarOnFlatGroundFixture::SetUp();
    LogCapture capture;
    engine->LoadScene("DesertEnvironment", false);
    engine->Step(1 / 60.f);
    for (const std::string& line : capture.lines())
      if (line.find("map: ") != std::string::npos) ADD_FAILURE() << "the map breaks a rule at load: " << line;
    ASSERT_EQ(engine->activeSceneName(), "DesertEnvironment");
    ASSERT_FALSE(engine->FindAll<RespawnPoints_Ref>(true).empty());
  }
  // The map's own start puts the player's car on its spot and hands it over; the tests drive it.
  void TakeThePlayersCar() {
    Run(4.0f);
    ASSERT_TRUE(Gameplay_Master::instance && Gameplay_Master::instance->Player);
    GameObject* player = Gameplay_Master::instance->Player.get();
    car = player->GetComponent<Car>();
    hub = player->GetComponent<CarController>();
    body = player->GetComponent<RigidBody>();
    ASSERT_TRUE(car && hub && body);
    hub->AiInput = true;
  }
  // The car put down at a point, heading along a direction at a speed, as a respawn would.
  void Place(glm::vec3 at, glm::vec3 ahead, float speed) {
    ahead = glm::normalize(glm::vec3(ahead.x, 0.0f, ahead.z));
    body->SetPosition(at);
    body->SetRotation(glm::angleAxis(std::atan2(ahead.x, ahead.z), glm::vec3(0, 1, 0)));
    body->SetVelocity(ahead * speed);
    body->SetAngularVelocity(glm::vec3(0));
  }
  // What is under a point of the map, looking down from high above.
  Collider* Under(float x, float z, float from = 300.0f) {
    RaycastHit hit;
    return Physics::Raycast({x, from, z}, {0, -1, 0}, hit, 1000.0f) ? hit.collider : nullptr;
  }
  static bool Has(Collider* c, bool asphalt) {
    if (!c || !c->gameObject()->GetComponent<GroundRef>()) return false;
    return asphalt ? c->gameObject()->GetComponent<AsphaltRef>() != nullptr : c->gameObject()->GetComponent<DirtRef>() != nullptr;
  }
};

// The tyres read the surface from the object they touch: roads and forecourts are asphalt, sand
// and trails dirt, and all of it is ground where driven distance counts.
TEST_F(DesertMap, GroundTagsUnderTheWheels) {
  struct Spot {
    const char* what;
    glm::vec2 at;
    bool asphalt;
  };
  const Spot spots[] = {
      {"ring highway", {1646, 0}, true},           {"the straight", {0, -1050}, true},
      {"a town street", {-100, -600}, true},       {"the east trail", {650, -380}, false},
      {"the open desert", {800, -700}, false},     {"a canyon road", {-160, 250}, true},
  };
  for (const Spot& s : spots) EXPECT_TRUE(Has(Under(s.at.x, s.at.y), s.asphalt)) << s.what;
  GameObject* station = engine->FindByPath("Map/GasStation/GasStationTrigger");
  ASSERT_TRUE(station);
  // Between two pump islands, under the canopy.
  glm::vec3 forecourt = station->transform()->TransformPoint({4, 0, 0});
  EXPECT_TRUE(Has(Under(forecourt.x, forecourt.z, forecourt.y), true)) << "the gas station's forecourt";
}

// Sixty seconds along the ring highway under a scripted driver: the player's car keeps its wheels
// on the asphalt, never leaves its lane by much, and ends a good kilometre further along the ring.
TEST_F(DesertMap, ScriptedDriveAlongTheHighway) {
  RingLane lane(*engine);
  ASSERT_GT(lane.points.size(), 80u) << "the ring is about 10 km";
  // The player's car is moved to the highway, at rest.
  ASSERT_NO_FATAL_FAILURE(TakeThePlayersCar());
  ASSERT_FALSE(body->isKinematic);
  glm::vec3 start = lane.PointAt(100.0f);
  Place(start + glm::vec3(0, 0.3f, 0), lane.PointAt(110.0f) - start, 0.0f);

  const float targetKmh = 90.0f;
  int samples = 0, grounded = 0;
  float worstOff = 0, worstHeight = 0, s = 100, off = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    glm::vec3 p = body->position();
    lane.Locate(p, s, off);
    RingLane::Pedals pedals = lane.Pursue(p, car->transform()->forward(), s, car->Speed, targetKmh);
    Drive(pedals.throttle, pedals.brake, pedals.steer);
    engine->Step(1 / 60.f);
    ASSERT_TRUE(Finite()) << "at frame " << frame;
    if (frame < 120 || frame % 30) continue;
    ++samples;
    worstOff = std::max(worstOff, off);
    worstHeight = std::max(worstHeight, std::abs(body->position().y - lane.PointAt(s).y));
    bool onAsphalt = std::all_of(car->wheels.begin(), car->wheels.end(),
                                 [](const auto& w) { return w->onGround && Has(w->hit.collider.get(), true); });
    grounded += onAsphalt;
  }
  EXPECT_EQ(grounded, samples) << "every wheel on the asphalt at every sample";
  EXPECT_LT(worstOff, 2.0f) << "the lane is 3.5 m from the centre line of a 14 m road";
  EXPECT_LT(worstHeight, 1.5f);
  lane.Locate(body->position(), s, off);
  EXPECT_GT(s - 100.0f, 1250.0f) << "90 km/h for most of a minute";
  EXPECT_LT(s - 100.0f, 1550.0f);
  EXPECT_LT(off, 2.0f);
  EXPECT_GT(car->Speed, 70.0f);
}

// A scripted minute on the ring, the player's car and a second car behind it under the same
// driver, through changes of speed: where both cars are every five seconds, as the frame loop
// put them before it was reworked for many cars (taken again when an AI-driven car's hub moved
// into the physics step). A change to the map's highway or to the car
// moves them too: the failure prints the table to take over then.
TEST_F(DesertMap, AScriptedMinuteEndsWhereItDidBefore) {
  static const glm::vec3 kBefore[][2] = {
      {{1644.9204f, -0.6375f, 199.4849f}, {1647.8556f, -0.4227f, 172.6156f}},
      {{1634.6714f, -1.2137f, 280.4209f}, {1639.0831f, -1.0307f, 253.7474f}},
      {{1619.1113f, -1.7293f, 360.5226f}, {1624.9609f, -1.5684f, 334.1318f}},
      {{1597.3409f, -2.0359f, 439.1791f}, {1604.7494f, -1.9747f, 413.1801f}},
      {{1548.1534f, -1.6670f, 558.1411f}, {1560.0583f, -1.8267f, 534.0103f}},
      {{1448.9198f, -0.1390f, 703.1692f}, {1465.6829f, -0.4011f, 682.1461f}},
      {{1327.0424f, 1.3756f, 831.7413f}, {1346.5140f, 1.2258f, 813.1830f}},
      {{1195.3142f, 1.4534f, 950.6577f}, {1215.5907f, 1.4697f, 932.9363f}},
      {{1125.5175f, 1.6533f, 1010.7902f}, {1145.9254f, 1.5492f, 993.2080f}},
      {{1073.9216f, 2.0148f, 1055.3066f}, {1094.3521f, 1.8649f, 1037.7708f}},
      {{1021.6274f, 2.3139f, 1099.0140f}, {1042.3306f, 2.2189f, 1081.7805f}},
      {{968.2740f, 2.3721f, 1141.4995f}, {989.5562f, 2.3797f, 1124.9507f}},
  };
  RingLane lane(*engine);
  Run(4.0f);
  ASSERT_TRUE(Gameplay_Master::instance && Gameplay_Master::instance->Player);
  struct Driven {
    GameObject* o;
    float s;
  };
  Driven cars[2] = {{Gameplay_Master::instance->Player.get(), 100.0f}, {nullptr, 70.0f}};
  cars[1].o = Instantiate(Resources::Load("Cars/PlayerCars/Velmora/Sandstorm"), lane.PointAt(70.0f), glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(cars[1].o);
  for (Driven& d : cars) {
    auto* rb = d.o->GetComponent<RigidBody>();
    glm::vec3 at = lane.PointAt(d.s), ahead = lane.PointAt(d.s + 10.0f) - at;
    rb->SetPosition(at + glm::vec3(0, 0.3f, 0));
    rb->SetRotation(glm::angleAxis(std::atan2(ahead.x, ahead.z), glm::vec3(0, 1, 0)));
    rb->SetVelocity(glm::vec3(0));
    rb->SetAngularVelocity(glm::vec3(0));
    d.o->GetComponent<CarController>()->AiInput = true;
  }
  std::vector<std::array<glm::vec3, 2>> seen;
  for (int frame = 1; frame <= 60 * 60; ++frame) {
    const float targetKmh = frame < 20 * 60 ? 60.0f : frame < 40 * 60 ? 130.0f : 50.0f;
    for (Driven& d : cars) {
      Car* c = d.o->GetComponent<Car>();
      glm::vec3 p = c->transform()->position();
      float off = 0;
      lane.Locate(p, d.s, off);
      RingLane::Pedals pedals = lane.Pursue(p, c->transform()->forward(), d.s, c->Speed, targetKmh);
      CarController* h = d.o->GetComponent<CarController>();
      h->_ThrottleAxis = pedals.throttle;
      h->_BrakeAxis = pedals.brake;
      h->_SteerAxis = pedals.steer;
      h->_HandbrakeAxis = 0.0f;
    }
    engine->Step(1 / 60.f);
    if (frame % 300 == 0) seen.push_back({cars[0].o->transform()->position(), cars[1].o->transform()->position()});
  }
  std::string table;
  bool same = seen.size() == std::size(kBefore);
  char line[160];
  for (size_t i = 0; i < seen.size(); ++i) {
    std::snprintf(line, sizeof line, "      {{%.4ff, %.4ff, %.4ff}, {%.4ff, %.4ff, %.4ff}},\n", seen[i][0].x,
                  seen[i][0].y, seen[i][0].z, seen[i][1].x, seen[i][1].y, seen[i][1].z);
    table += line;
    for (int k = 0; k < 2 && same; ++k) same = glm::length(seen[i][k] - kBefore[i][k]) < 2e-3f;
  }
  EXPECT_TRUE(same) << "the cars ended elsewhere; now:\n" << table;
}

}  // namespace

// The minimap's marker and icons are on their own layer: the driving camera never draws them, the
// minimap camera and the full map's camera do.
TEST_F(DesertMap, EachCameraDrawsItsOwnLayers) {
  const int minimap = 1 << Layers::NameToLayer("Minimap");
  Run(0.5f);
  ASSERT_TRUE(GamePlayMap_Master::instance);
  const struct {
    const char* name;
    GameObject* camera;
    bool seesMinimap;
  } cameras[] = {{"driving", engine->FindByPath("DesertEnvironmentManagers/Cameras/MainCamera"), false},
                 {"minimap", engine->FindByPath("DesertEnvironmentManagers/Cameras/MinimapCamera"), true},
                 {"full map", GamePlayMap_Master::instance->MapNavigatorCamera.get(), true}};
  for (const auto& c : cameras) {
    ASSERT_TRUE(c.camera && c.camera->GetComponent<Camera>()) << c.name;
    EXPECT_EQ((c.camera->GetComponent<Camera>()->cullingMask & minimap) != 0, c.seesMinimap) << c.name;
  }
}

// The garage spot beside the town's north street, driven onto from the street and from the sand
// to its east: the car rolls over the paving's edge, stops in the zone, and the garage's prompt
// comes up.
TEST_F(DesertMap, TheCarDrivesOntoTheGaragePadAndStopsInItsZone) {
  GameObject* spot = engine->FindByPath("Map/Garage/GarageSpot");
  ASSERT_TRUE(spot);
  const glm::vec3 zone = spot->transform()->position();
  struct Approach {
    const char* from;
    glm::vec2 start;
    float yaw;
  } approaches[] = {{"the street", {zone.x, zone.z - 18}, 0}, {"the east", {zone.x + 22, zone.z}, 270}};
  ASSERT_NO_FATAL_FAILURE(TakeThePlayersCar());
  Gameplay_PlayerCars_Master* garage = Gameplay_PlayerCars_Master::instance.get();
  ASSERT_TRUE(garage);
  for (const Approach& a : approaches) {
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast({a.start.x, 300, a.start.y}, {0, -1, 0}, ground, 1000.0f)) << a.from;
    const float yaw = glm::radians(a.yaw);
    Place(ground.point + glm::vec3(0, 0.4f, 0), {std::sin(yaw), 0, std::cos(yaw)}, 0.0f);
    Run(1.0f);
    bool inside = false;
    for (int frame = 0; frame < 60 * 15 && !(inside && car->Speed < 0.5f); ++frame) {
      const glm::vec3 p = body->position();
      inside = std::abs(p.x - zone.x) < 2.5f && std::abs(p.z - zone.z) < 2.0f;
      Drive(inside ? 0.0f : 0.35f, inside ? 1.0f : 0.0f, 0.0f);
      engine->Step(1 / 60.f);
    }
    EXPECT_TRUE(inside) << "from " << a.from << " the car stopped at " << body->position().x << ", "
                        << body->position().z;
    Run(1.0f);
    EXPECT_TRUE(garage->isGameplay_MyGarage_OnHold) << "from " << a.from;
    GameObject* prompt = Shared_Ui_Master::instance->Gameplay_Garage_InfoContainer.get();
    EXPECT_TRUE(prompt && prompt->activeInHierarchy()) << "from " << a.from;
    // Away again before the next approach, as a player drives off.
    body->SetPosition(ground.point + glm::vec3(0, 0.4f, 0));
    Run(1.0f);
    EXPECT_FALSE(garage->isGameplay_MyGarage_OnHold) << "from " << a.from;
  }
}

// The story dialogue on the town road comes up while the car drives at town speed: the car is
// held (no throttle, the handbrake on) until the last page is read, then handed back.
TEST_F(DesertMap, TheTownRoadDialogueHoldsTheCarWhileItShows) {
  GameObject* zone = engine->FindByPath("Map/Dialogues/Dialogue_0");
  ASSERT_TRUE(zone);
  ASSERT_NO_FATAL_FAILURE(TakeThePlayersCar());
  StoryDialogues_Master* story = StoryDialogues_Master::instance.get();
  ASSERT_TRUE(story);
  const glm::vec3 at = zone->transform()->position();
  const glm::vec3 ahead = zone->transform()->forward();
  Place(at - ahead * 60.0f + glm::vec3(0, 0.4f, 0), ahead, 25.0f);
  for (int frame = 0; frame < 60 * 6 && !story->isGameDialogeActive && !story->isGameGuideActive; ++frame) {
    Drive(0.6f, 0.0f, 0.0f);
    engine->Step(1 / 60.f);
  }
  ASSERT_TRUE(story->isGameDialogeActive || story->isGameGuideActive) << "the dialogue came up";
  EXPECT_GT(car->Speed, 40.0f) << "it came up at speed";
  Run(6.0f);
  EXPECT_TRUE(hub->AiInput);
  EXPECT_FLOAT_EQ(hub->_ThrottleAxis, 0.0f);
  EXPECT_FLOAT_EQ(hub->_HandbrakeAxis, 1.0f);
  EXPECT_LT(car->Speed, 3.0f) << "the car stands while the page is read";
  story->StoryDialogues_GetNextStoryDialogue();
  Run(0.2f);
  EXPECT_FALSE(story->isGameDialogeActive || story->isGameGuideActive);
  EXPECT_FALSE(hub->AiInput) << "the car is the player's again";
  EXPECT_FLOAT_EQ(hub->_HandbrakeAxis, 0.0f);
}

// The canyon's objective banner shows inside the canyon only: driven through it comes up at the
// town end and goes at the far end; driven the other way it goes again just outside the town end.
TEST_F(DesertMap, TheCanyonBannerGoesOnceTheCarLeavesTheCanyon) {
  struct Pass {
    const char* trigger;
    float direction;  // along the road (1) or back towards the town (-1)
    bool shownAfter;
  };
  const struct {
    const char* way;
    std::vector<Pass> passes;
  } ways[] = {
      {"through the canyon", {{"Map/Objectives/Objective_2", 1, true}, {"Map/Objectives/Objective_3", 1, false}}},
      {"back out at the town end", {{"Map/Objectives/Objective_3", -1, false}, {"Map/Objectives/Objective_2", -1, false}}},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(TakeThePlayersCar());
    GameObject* banner = Shared_Ui_Master::instance->ObjectivesMessagesContainer.get();
    ASSERT_TRUE(banner);
    for (const Pass& pass : way.passes) {
      GameObject* zone = engine->FindByPath(pass.trigger);
      ASSERT_TRUE(zone) << pass.trigger;
      const glm::vec3 ahead = zone->transform()->forward() * pass.direction;
      Place(zone->transform()->position() - ahead * 30.0f + glm::vec3(0, 1.0f, 0), ahead, 15.0f);
      for (int frame = 0; frame < 60 * 4; ++frame) {
        Drive(0.4f, 0.0f, 0.0f);
        engine->Step(1 / 60.f);
      }
      EXPECT_EQ(banner->activeInHierarchy(), pass.shownAfter) << pass.trigger << " " << pass.direction;
    }
  }
}
