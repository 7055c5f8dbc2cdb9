/*
 * Runs a race on a straight 1 km spline and checks how the runner, the car and the spline's
 * progress act on one another. The runner takes its pace from the car, and its place on the spline
 * gives the progress and the point the car is put back to. Tests place both by hand, step the
 * engine and read speeds, warnings and respawn flags. The last two tests build round routes of
 * their own to check the corner arrows' colours and which of them show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "engine/ui/Text.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/progress/ProgressSplineController.h"
#include "game/racing/progress/SpawnCornerArrows.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr float kPi = 3.14159265f;

// A race along +z from the origin, 1 km long, with its runner and the player's car.
class RaceProgressTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ui = GameObject::Create("Canvas")->AddComponent<Shared_Ui_Master>();
    ui->WarningMessageContainer = GameObject::Create("Warning");
    ui->WarningMessageContainer->SetActive(false);
    ui->WarningMessagesText = GameObject::Create("WarningText")->AddComponent<Text>();
    GameObject::Create("Fade")->AddComponent<ScreenFade_Master>();
    driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
    car = GameObject::Create("Car");
    car->tag = "Player";
    body = car->AddComponent<RigidBody>();
    // Without gravity the car stays at the height it was placed at, so distances to the track
    // don't drift while a test waits.
    body->useGravity = false;
    controller = car->AddComponent<CarController>();
    trigger = car->AddComponent<Car_RacingTrigger>();
    driver->Player = car;
    GameObject* race = GameObject::Create("Race");
    GameObject* line = GameObject::Create("ProgressSpline");
    line->transform()->SetParent(race->transform());
    auto* spline = line->AddComponent<Spline>();
    spline->SetPoints({{0, 0, 0}, {0, 0, 500}, {0, 0, 1000}}, false);
    info = line->AddComponent<SplineInfo>();
    GameObject* r = GameObject::Create("Runner");
    r->transform()->SetParent(race->transform());
    runner = r->AddComponent<SplineController>();
    runner->spline = spline;
    watch = r->AddComponent<ProgressSplineController>();
    r->AddComponent<RigidBody>()->isKinematic = true;
    auto* sphere = r->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(2);
    // A few frames pass first, so the components are running before the race is switched on.
    Run(0.05f);
    info->SplineInfoActive = watch->ProgressSplineControllerActive = true;
  }
  void RunnerAt(float s) {
    runner->position = s;
    runner->Place();
  }
  void CarAt(glm::vec3 p) { car->transform()->SetPosition(p); }
  // Both the container and the text are compared, because a text may still hold an old key while
  // the container is hidden.
  bool Warning(const char* key) const {
    return ui->WarningMessageContainer->activeSelf() && ui->WarningMessagesText->text == key;
  }

  Shared_Ui_Master* ui = nullptr;
  Gameplay_Master* driver = nullptr;
  GameObject* car = nullptr;
  RigidBody* body = nullptr;
  CarController* controller = nullptr;
  Car_RacingTrigger* trigger = nullptr;
  SplineInfo* info = nullptr;
  SplineController* runner = nullptr;
  ProgressSplineController* watch = nullptr;
};

TEST_F(RaceProgressTest, TheRunnerKeepsPaceWithANearCarAndWaitsForAFarOne) {
  controller->Speed = 71;
  // Speed 71 should give the runner 20, a ratio of 3.55. A gap of 50 m still counts as near, 50.1
  // m stops the runner, and the last row shows that it sets off again after waiting.
  struct Case {
    float gap, speed;
  } cases[] = {{50.0f, 20.0f}, {50.1f, 0.0f}, {10.0f, 20.0f}};
  for (const Case& c : cases) {
    RunnerAt(200.0f);
    CarAt({0, 0, 200.0f - c.gap});
    engine->Step(1.0f / 60.0f);
    EXPECT_NEAR(runner->speed, c.speed, 1e-3f) << c.gap;
  }
  // A second at 20 m/s takes the runner from 200 to about 220, which is a progress of about 0.22
  // on 1000 m.
  Run(1.0f);
  EXPECT_NEAR(info->Progress, runner->position / 1000.0f, 1e-4f);
  EXPECT_GT(info->Progress, 0.2f);
}

// Off the track: a warning from 75 m on, a respawn only past 75 m once the warning has stood
// 0.75 s, then the runner 150 m back (never before the start) and the car 15 m behind it, at rest.
TEST_F(RaceProgressTest, ACarOffTheTrackIsWarnedThenPutBackBehindTheRunner) {
  struct Case {
    float runner, away;
    bool respawn;
    float runnerAfter;
  } cases[] = {{400.0f, 75.0f, false, 400.0f}, {400.0f, 76.5f, true, 250.0f}, {100.0f, 90.0f, true, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    // Each case gets a fresh scene. The first TearDown ends the scene the framework set up, and
    // the framework's own closing call ends the last one made here.
    TearDown();
    SetUp();
    RunnerAt(c.runner);
    CarAt({c.away, 0, c.runner});
    engine->Step(1.0f / 60.0f);
    EXPECT_TRUE(Warning(ProgressSplineController::kOffTrackKey));
    Run(0.8f);
    EXPECT_EQ(info->StopForMissed_WayPoint, c.respawn);
    if (!c.respawn) continue;
    EXPECT_NEAR(runner->position, c.runnerAfter, 0.01f);
    // The car is given speed in the middle of the respawn; otherwise the check for rest would pass
    // on a car that had not moved at all.
    body->SetVelocity({0, 0, 30});
    Run(1.3f);
    // From 400 the runner goes back to 250 and the car to 235. From 100 the runner is held at 0,
    // yet the car still goes 15 m behind it, to z = -15, ahead of the spline's first point.
    EXPECT_NEAR(glm::distance(car->transform()->position(), glm::vec3(0, SplineInfo::kRespawnAbove, c.runnerAfter - 15.0f)),
                0.0f, 0.05f);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(ui->WarningMessageContainer->activeSelf());
  }
}

// A waypoint the runner passed and the car did not: "Checkpoint Missed" and a respawn; one the
// car passed after all is put away instead.
TEST_F(RaceProgressTest, AMissedWaypointRespawnsTheCarUnlessItPassedItAfterAll) {
  for (bool passed : {false, true}) {
    SCOPED_TRACE(passed);
    TearDown();
    SetUp();
    GameObject* w = GameObject::Create("Waypoint_0");
    w->transform()->SetPosition({0, 0, 100});
    auto* waypoint = w->AddComponent<Waypoints_Ref>();
    auto* box = w->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({20, 6, 4});
    RunnerAt(90.0f);
    CarAt({0, 0, 90});
    // The runner's pace comes from this speed. In one second it goes from 90 to about 110, through
    // the 4 m deep box at 100, while the standing car stays within the 50 m that keep it moving.
    controller->Speed = 71;
    Run(1.0f);
    ASSERT_EQ(watch->WayPointObject.get(), w);
    // The car stops 60 m short of the waypoint, within reach of the runner.
    CarAt({0, 0, 40});
    // Listing the waypoint stands in for driving through it; the car itself is still short of it.
    if (passed) trigger->waypoints.push_back(waypoint);
    Run(3.2f);
    EXPECT_EQ(Warning(ProgressSplineController::kMissedKey), !passed);
    EXPECT_EQ(w->activeSelf(), !passed);
    Run(0.3f);
    // Either flag may be up, depending on how far the respawn has got, so one of them is enough.
    EXPECT_EQ(info->StopForMissed_WayPoint || info->CheckForMissed_WayPoint, !passed);
  }
}

TEST_F(RaceProgressTest, ArrowsAreColouredByHowSharplyTheRouteBends) {
  auto circle = [](float r) {
    std::vector<glm::vec3> p;
    for (int i = 0; i < 24; ++i) {
      const float a = 2.0f * kPi * static_cast<float>(i) / 24.0f;
      p.push_back({r * std::sin(a), 0, r * std::cos(a)});
    }
    return p;
  };
  // Tangents 12 m apart turn by 12/R radians; over the 6 m spacing, 114.6/R degrees a metre.
  struct Case {
    // 300 m gives about 0.38 degrees a metre and blue, 80 m about 1.43 and yellow, 20 m about 5.7
    // and red. The 5% allowance below covers a spline that only approximates a circle through 24
    // points.
    float radius;
    Color colour;
  } cases[] = {{300.0f, {0.1f, 0.45f, 0.95f, 1}}, {80.0f, {1, 0.85f, 0.1f, 1}}, {20.0f, {0.9f, 0.15f, 0.1f, 1}}};
  for (const Case& c : cases) {
    auto* spline = GameObject::Create("Circle")->AddComponent<Spline>();
    spline->SetPoints(circle(c.radius), true);
    auto* arrows = spline->gameObject()->AddComponent<SpawnCornerArrows>();
    Run(0.05f);
    ASSERT_GT(arrows->arrows.size(), 10u) << c.radius;
    const auto& a = arrows->arrows[arrows->arrows.size() / 2];
    EXPECT_NEAR(a.curvature, 114.59f / c.radius, 0.05f * 114.59f / c.radius) << c.radius;
    EXPECT_EQ(a.color, c.colour) << c.radius;
  }
  // At 11 m the route is shorter than the 12 m between the two tangents, so no bend can be
  // measured.
  auto* shortOne = GameObject::Create("Short")->AddComponent<Spline>();
  shortOne->SetPoints({{0, 0, 0}, {0, 0, 11}}, false);
  auto* none = shortOne->gameObject()->AddComponent<SpawnCornerArrows>();
  Run(0.05f);
  EXPECT_TRUE(none->arrows.empty());
}

// The pool shows the stretch ahead of the runner; an arrow the runner passes stays hidden, until
// the next lap of a closed route.
TEST_F(RaceProgressTest, ArrowsAheadShowAndPassedOnesHide) {
  auto* loop = GameObject::Create("Loop")->AddComponent<Spline>();
  std::vector<glm::vec3> p;
  for (int i = 0; i < 32; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / 32.0f;
    p.push_back({400 * std::sin(a), 0, 400 * std::cos(a)});
  }
  loop->SetPoints(p, true);
  auto* follower = GameObject::Create("LoopRunner")->AddComponent<SplineController>();
  follower->spline = loop;
  auto* arrows = loop->gameObject()->AddComponent<SpawnCornerArrows>();
  arrows->PlayerProgressObject = follower->gameObject();
  Run(0.1f);
  // The loop is about 2500 m long and has far more arrows than the pool has objects, so some must
  // go without one.
  ASSERT_GT(arrows->arrows.size(), static_cast<size_t>(SpawnCornerArrows::kPoolSize));
  EXPECT_TRUE(arrows->Shown(0) && arrows->Shown(0)->activeSelf());
  EXPECT_FALSE(arrows->Shown(SpawnCornerArrows::kPoolSize + 5));
  // Two seconds at 30 m/s cover about 60 m, which is ten arrows at 6 m spacing. Arrow 0 is then
  // behind, and the one checked as ahead is about number 20.
  follower->speed = 30;
  Run(2.0f);
  EXPECT_TRUE(arrows->arrows[0].crossed);
  EXPECT_FALSE(arrows->Shown(0) && arrows->Shown(0)->activeSelf());
  const size_t ahead = static_cast<size_t>(follower->position / 6.0f) + 10;
  EXPECT_TRUE(arrows->Shown(ahead) && arrows->Shown(ahead)->activeSelf());
  // The next 0.2 s carry the runner about 6 m, over the end and some 5 m into a new lap. Arrow 3,
  // at about 18 m and passed on the first lap, must be ahead again.
  follower->position = loop->length() - 1.0f;
  Run(0.2f);
  EXPECT_FALSE(arrows->arrows[3].crossed);
  EXPECT_TRUE(arrows->Shown(3) && arrows->Shown(3)->activeSelf());
}

}  // namespace
