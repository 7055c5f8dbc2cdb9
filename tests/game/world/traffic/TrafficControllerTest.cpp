#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "tests/game/world/traffic/TrafficRoads.h"

using namespace velmora;

namespace {

using TrafficControllerTest = TrafficRoads;

constexpr float kFrame = 1.0f / 60.0f;

float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST_F(TrafficControllerTest, ACarMayAppearOnlyFarEnoughAndUnseen) {
  Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();  // at the origin, looking along +z
  const glm::vec3 centre(0), player(0);
  struct Case {
    glm::vec3 spot;
    glm::vec3 player;
    bool withCamera;
    bool may;
  } cases[] = {
      {{0, 0, -200}, player, true, true},     // behind the camera
      {{0, 0, -140}, player, true, false},    // nearer than 150 m
      {{0, 0, -610}, player, true, false},    // beyond 600 m
      {{0, 0, 300}, player, true, false},     // in view
      {{0, 0, 500}, player, true, true},      // in line but past the draw distance
      {{300, 0, 0}, player, true, true},      // to the side, outside the frustum
      {{0, 0, -200}, {0, 0, -250}, true, false},  // far from the centre but close to the player
      {{0, 0, 300}, player, false, true},     // no camera sees anything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.spot.x << "," << c.spot.z);
    EXPECT_EQ(TrafficController::MaySpawnAt(c.spot, centre, &c.player, c.withCamera ? camera : nullptr), c.may);
  }
}

// A square lane 1.6 km a side round the centre: cars appear only by the rules, up to the density
// and never past the pool, fewer when the density is lowered, and all are put away when the
// centre moves off.
TEST_F(TrafficControllerTest, CarsAppearByTheRulesAndGoWhenTheCentreMovesOff) {
  Random::InitState(1);  // some of its picks fall in view, so the hiding rule is put to work
  MapRoad* road = Road("loop");
  Lane(road, {{-800, 0, -800}, {800, 0, -800}, {800, 0, 800}, {-800, 0, 800}}, true);
  GameObject* eye = GameObject::Create("Camera");
  eye->tag = "MainCamera";  // the camera the traffic hides its cars from
  Camera* camera = eye->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 0, -800});
  camera->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // along +x
  GameObject* player = Player({0, 0, -800});
  TrafficController* traffic = Controller(6, {0, 0, -800});
  traffic->centre = player;
  engine->Step(kFrame);
  ASSERT_EQ(traffic->pool().size(), 6u);
  traffic->targetDensity = 10;  // more than the pool holds
  std::vector<bool> was(traffic->pool().size(), false);
  int appeared = 0, peak = 0;
  for (int f = 0; f < 60 * 30; ++f) {
    engine->Step(kFrame);
    peak = std::max(peak, traffic->currentDensity());
    for (size_t i = 0; i < was.size(); ++i) {
      const bool now = traffic->pool()[i]->gameObject()->activeSelf();
      if (now && !was[i]) {
        ++appeared;
        const glm::vec3 p = traffic->pool()[i]->transform()->position();
        EXPECT_GE(Flat(p, player->transform()->position()), 150.0f);
        EXPECT_LE(Flat(p, player->transform()->position()), 600.0f);
        EXPECT_FALSE(TrafficController::InView(*camera, p));
      }
      was[i] = now;
    }
  }
  EXPECT_GE(appeared, 6);
  EXPECT_EQ(peak, 6) << "the pool bounds the density";
  traffic->targetDensity = 2;
  engine->RunFor(1.0f);
  // Counted where the cars stand for the controller's next step, which takes away the unseen ones.
  int seen = 0;
  for (const auto& c : traffic->pool())
    if (c->gameObject()->activeSelf() && TrafficController::InView(*camera, c->transform()->position())) ++seen;
  engine->Step(Time::fixedDeltaTime());
  EXPECT_EQ(traffic->currentDensity(), std::max(2, seen)) << "a lowered density takes away only unseen cars";
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  elsewhere->transform()->SetPosition({0, 0, 3000});
  traffic->centre = elsewhere;
  engine->Step(kFrame);
  engine->Step(kFrame);
  EXPECT_EQ(traffic->currentDensity(), 0);
}

// On a 60 m circle the car keeps the lane and takes the bend at the speed its grip allows.
TEST_F(TrafficControllerTest, KeepsItsLaneThroughABend) {
  MapRoad* road = Road("circle");
  std::vector<glm::vec3> ring;
  for (int i = 0; i < 24; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 24;
    ring.push_back({60 * std::cos(a), 0, 60 * std::sin(a)});
  }
  Spline* lane = Lane(road, ring, true);
  TrafficController* traffic = Controller(1);
  engine->Step(kFrame);
  TrafficCar* car = Drive(traffic, 0, lane, 0, 0);
  float worst = 0, worstHeading = 1;
  for (int f = 0; f < 60 * 20; ++f) {
    engine->Step(kFrame);
    const glm::vec3 p = car->transform()->position();
    worst = std::max(worst, glm::distance(p, lane->Point(lane->NearestDistance(p))));
    worstHeading = std::min(worstHeading, glm::dot(car->transform()->forward(), lane->Tangent(car->at())));
  }
  EXPECT_LT(worst, 0.05f);
  EXPECT_GT(worstHeading, 0.99f);
  EXPECT_NEAR(car->speed(), std::sqrt(2.5f * 60), 1.0f) << "below the 70 km/h of a straight";
}

// Behind the player's car standing on the lane, a car stops short of it and goes on once it leaves.
TEST_F(TrafficControllerTest, BrakesBehindAStoppedCarAndGoesOnAfter) {
  MapRoad* road = Road("straight");
  Spline* lane = Lane(road, {{0, 0, 0}, {0, 0, 300}, {0, 0, 600}});
  GameObject* player = Player({0, 0, 150});
  player->transform()->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));  // facing it
  TrafficController* traffic = Controller(1, {0, 0, 150});
  engine->Step(kFrame);
  TrafficCar* car = Drive(traffic, 0, lane, 0, TrafficNetwork::kCruise);
  float nearest = 1e9f;
  for (int f = 0; f < 60 * 20; ++f) {
    engine->Step(kFrame);
    nearest = std::min(nearest, 150.0f - car->at());
  }
  EXPECT_LT(car->speed(), 0.1f);
  EXPECT_GT(nearest, car->length * 0.5f + 2.3f + 0.5f) << "no contact";
  EXPECT_LT(nearest, car->length * 0.5f + 2.3f + 4.0f);
  EXPECT_FALSE(car->wrecked());
  player->transform()->SetPosition({20, 0, 150});
  engine->RunFor(3.0f);
  EXPECT_GT(car->speed(), 5.0f);
}

// Two cars reach a crossing together, on the road through and on the one that yields, or from
// either side of the road that yields: one at a time is in the junction, the one with the way
// first, and both get through.
TEST_F(TrafficControllerTest, TwoCarsArrivingTogetherCrossOneAtATime) {
  struct Case {
    const char* name;
    bool secondOnMajor;
  } cases[] = {{"major and minor", true}, {"minor from both sides", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapRoad* major = Road("major");
    MapRoad* minor = Road("minor");
    Spline* east = Lane(major, {{-200, 0, -2.5f}, {0, 0, -2.5f}, {200, 0, -2.5f}});
    Spline* north = Lane(minor, {{2.5f, 0, -200}, {2.5f, 0, 0}, {2.5f, 0, 200}});
    Spline* south = Lane(minor, {{-2.5f, 0, 200}, {-2.5f, 0, 0}, {-2.5f, 0, -200}});
    MapRoadJunction* j = Junction({0, 0, 0}, 8, minor, major);
    Straight(east, {-14, 0, -2.5f}, j);
    Straight(north, {2.5f, 0, -14}, j);
    Straight(south, {-2.5f, 0, 14}, j);
    TrafficController* traffic = Controller(2);
    engine->Step(kFrame);
    TrafficCar* first = Drive(traffic, 0, c.secondOnMajor ? east : north, 140, TrafficNetwork::kCruise);
    TrafficCar* second = Drive(traffic, 1, c.secondOnMajor ? north : south, 140, TrafficNetwork::kCruise);
    auto inside = [&](const TrafficCar* car) { return Flat(car->transform()->position(), glm::vec3(0)) < 8; };
    float firstIn = -1, secondIn = -1;
    for (int f = 0; f < 60 * 30; ++f) {
      engine->Step(kFrame);
      EXPECT_FALSE(inside(first) && inside(second)) << "frame " << f;
      if (inside(first) && firstIn < 0) firstIn = f * kFrame;
      if (inside(second) && secondIn < 0) secondIn = f * kFrame;
    }
    EXPECT_GE(firstIn, 0);
    EXPECT_GE(secondIn, 0) << "the waiting car gets through";
    if (c.secondOnMajor) EXPECT_LT(firstIn, secondIn) << "the road through has the way";
    for (GameObject* r : engine->RootObjects()) Destroy(r);
    engine->Step(kFrame);
  }
}

// A knock from a moving body frees the car; carried no more, it falls under its own weight.
TEST_F(TrafficControllerTest, AKnockFromTheMovingPlayerMakesItAFreeBody) {
  MapRoad* road = Road("straight");
  Spline* lane = Lane(road, {{0, 0, 0}, {0, 0, 300}, {0, 0, 600}});
  GameObject* player = Player({0, 0, 100});
  TrafficController* traffic = Controller(1, {0, 0, 100});
  engine->Step(kFrame);
  TrafficCar* car = Drive(traffic, 0, lane, 60, 0);
  engine->Step(kFrame);
  EXPECT_FALSE(car->wrecked()) << "40 m apart";
  player->transform()->SetPosition({1, 0, 63});
  engine->Step(kFrame);
  ASSERT_TRUE(car->wrecked());
  EXPECT_FALSE(car->gameObject()->GetComponent<RigidBody>()->isKinematic);
  const float y = car->transform()->position().y;
  engine->RunFor(0.5f);
  EXPECT_LT(car->transform()->position().y, y - 0.5f);
}

}  // namespace
