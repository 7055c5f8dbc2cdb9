/*
 * Checks how the player's car is brought back to the road: a search that widens by 150 m a frame
 * finds a respawn point, the screen goes black, the car is frozen, moved and released, and the
 * picture returns. A request comes from the button or from crossing the border. The tests place
 * the points themselves, and most let the driver hand the car over first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/world/markers/Markers.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/respawn/GameplayPlayerRespawn_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/MapWorldFixture.h"

using namespace velmora;

namespace {

class Respawn : public MapWorldFixture {
 protected:
  void SetUp() override {
    MapWorldFixture::SetUp();
    // The screen starts clear, so a black screen later on comes from the respawn.
    fade->FadeValue = 0.0f;
    driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
    respawn = GameObject::Create("Respawn")->AddComponent<GameplayPlayerRespawn_Master>();
    camera = GameObject::Create("Cameras")->AddComponent<Camera_Master>();
    pause = GameObject::Create("Pause")->AddComponent<GameplayPause_Master>();
  }
  // The marker component makes the object a respawn point; its yaw is the heading the car takes
  // over.
  GameObject* Point(glm::vec3 at, float yaw) {
    GameObject* o = GameObject::Create("RespawnPoint");
    o->transform()->SetPosition(at);
    o->transform()->SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    o->AddComponent<RespawnPoints_Ref>();
    return o;
  }
  // The map start has run; the driver holds the car.
  void Started() {
    // The respawn component takes the car from the driver during these 3.1 s; both checks confirm
    // it before a test asks for a respawn.
    driver->Player = SpawnPlayerCar(glm::vec3(0.0f, 0.3f, 0.0f));
    Run(3.1f);
    ASSERT_FALSE(respawn->Setup);
    ASSERT_EQ(respawn->Player.get(), car->gameObject());
  }
  Gameplay_Master* driver = nullptr;
  GameplayPlayerRespawn_Master* respawn = nullptr;
  Camera_Master* camera = nullptr;
  GameplayPause_Master* pause = nullptr;
};

}  // namespace

// Behind a black screen the car is put on the nearest point, facing along the road there.
TEST_F(Respawn, PutsTheCarOnTheNearestPointWithItsHeading) {
  Point(glm::vec3(400.0f, 0.5f, 300.0f), 0.0f);
  GameObject* nearest = Point(glm::vec3(-250.0f, 0.5f, 330.0f), 135.0f);
  Point(glm::vec3(10.0f, 0.5f, 900.0f), 90.0f);
  Started();
  // From here the points lie about 408, 255 and 520 m away, so the first pass finds none and the
  // second only the one at 255 m.
  car->gameObject()->transform()->SetPosition(glm::vec3(0.0f, 0.3f, 380.0f));
  respawn->GPPRM_Find_Closest_SpwanPointGo();
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(respawn->activeRespawnPoint) << "nothing within 150 m";
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(respawn->activeRespawnPoint.get(), nearest) << "found in the 300 m pass, the nearest there";
  EXPECT_FLOAT_EQ(respawn->searchDistance, 150.0f);
  ASSERT_TRUE(RunUntil([&] { return body->isKinematic; }, 1.0f)) << "frozen once the screen is black";
  // The car is moved while it is still kinematic, so physics cannot push it off the point before
  // the release.
  Run(0.4f);
  EXPECT_NEAR(glm::distance(car->transform()->position(), nearest->transform()->position()), 0.0f, 0.01f);
  EXPECT_NEAR(car->transform()->eulerAngles().y, 135.0f, 0.01f);
  EXPECT_TRUE(body->isKinematic);
  Run(0.45f);
  EXPECT_FALSE(body->isKinematic) << "it can move again 0.4 s later";
  Run(0.7f);
  EXPECT_FALSE(respawn->activeRespawnPoint);
  Run(1.5f);
  EXPECT_LT(fade->FadeValue, 1.0f) << "the picture comes back";
}

// The radius grows by 150 m a pass and includes its edge: 150 m needs one pass, 400 m three (450)
// and 1000 m seven (1050).
TEST_F(Respawn, ThePointAtExactlyThePassRadiusIsTakenAndFarPointsNeedMorePasses) {
  struct Case {
    float distance;
    int passes;
  };
  for (Case c : {Case{150.0f, 1}, Case{400.0f, 3}, Case{1000.0f, 7}}) {
    GameObject* p = Point(glm::vec3(c.distance, 0.3f, 0.0f), 0.0f);
    respawn->Player = car ? car->gameObject() : SpawnPlayerCar();
    car->gameObject()->transform()->SetPosition(glm::vec3(0.0f, 0.3f, 0.0f));
    respawn->Setup = true;
    engine->Step(1.0f / 60.0f);
    // The car is set again after the setup step, so the search starts from it whatever that step
    // did to the field.
    respawn->Player = car->gameObject();
    respawn->Find_Closest_SpwanPointNow = true;
    int passes = 0;
    while (!respawn->activeRespawnPoint && passes < 20) {
      engine->Step(1.0f / 60.0f);
      ++passes;
    }
    EXPECT_EQ(passes, c.passes) << c.distance;
    EXPECT_EQ(respawn->activeRespawnPoint.get(), p);
    // The respawn has to run out, since an active point left from this case would end the next
    // count at 0 passes. The point is then destroyed because the farther ones would otherwise lose
    // to it.
    Run(2.0f);
    Destroy(p);
  }
}

// Two border entries within 1.25 s give one respawn now and one once the block ends; in a race the
// button leaves the car to the race line while a border still respawns it.
TEST_F(Respawn, BorderEntriesAreBlockedForAMomentAndWorkInRaces) {
  Point(glm::vec3(50.0f, 0.3f, 0.0f), 0.0f);
  Started();
  pause->inRacing = true;
  respawn->GPPRM_Find_Closest_SpwanPointGo();
  // The request is dropped in one frame although a point lies only 50 m away, so it is the race
  // that stops it.
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(respawn->Find_Closest_SpwanPointNow);
  EXPECT_FALSE(respawn->activeRespawnPoint) << "the race line takes the button";

  respawn->isCrossBoarderWarning = true;
  engine->Step(1.0f / 60.0f);
  engine->Step(1.0f / 60.0f);
  EXPECT_TRUE(respawn->activeRespawnPoint);
  EXPECT_EQ(respawn->CrossBoarderWarningIndx, 1);
  respawn->isCrossBoarderWarning = true;
  // About 1.03 s after the first entry the block of 1.25 s still holds; 0.4 s more takes it past
  // the end. The index is then 1 again because the second entry has started a block of its own.
  Run(1.0f);
  EXPECT_TRUE(respawn->isCrossBoarderWarning) << "a second entry waits for the block";
  Run(0.4f);
  EXPECT_FALSE(respawn->isCrossBoarderWarning);
  EXPECT_EQ(respawn->CrossBoarderWarningIndx, 1);
}

// With nothing to find, the search has to give up by itself, put its radius back to 150 m for the
// next request and log the reason. The 0.5 m tolerance leaves room for the car settling on its
// wheels.
TEST_F(Respawn, AMapWithoutRespawnPointsLeavesTheCarAndSaysSo) {
  Started();
  glm::vec3 before = car->transform()->position();
  respawn->GPPRM_Find_Closest_SpwanPointGo();
  Run(3.0f);
  EXPECT_FALSE(respawn->Find_Closest_SpwanPointNow) << "the search does not run on for ever";
  EXPECT_FLOAT_EQ(respawn->searchDistance, 150.0f);
  EXPECT_NEAR(glm::distance(car->transform()->position(), before), 0.0f, 0.5f);
  EXPECT_TRUE(log->Contains("no respawn point"));
}
