#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshFilter.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class StepCounter : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Writes down every contact callback it hears, with the other object's name.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  glm::vec3 enterNormal{0.0f};
  float enterSpeed = 0;
  void OnTriggerEnter(Collider* c) override { events.push_back("TriggerEnter " + c->gameObject()->name); }
  void OnTriggerStay(Collider* c) override {
    if (events.empty() || events.back() != "TriggerStay " + c->gameObject()->name)
      events.push_back("TriggerStay " + c->gameObject()->name);
  }
  void OnTriggerExit(Collider* c) override { events.push_back("TriggerExit " + c->gameObject()->name); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("CollisionEnter " + c.gameObject->name);
    if (c.contactCount() > 0) enterNormal = c.GetContact(0).normal;
    enterSpeed = glm::length(c.relativeVelocity);
  }
};

class PhysicsTest : public EngineFixture {
 protected:
  GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetLocalPosition(pos);
    auto* b = o->AddComponent<BoxCollider>();
    b->SetSize(size);
    b->SetTrigger(trigger);
    return o;
  }
  RigidBody* Body(GameObject* o, float mass = 1.0f) {
    auto* rb = o->AddComponent<RigidBody>();
    rb->mass = mass;
    return rb;
  }
  // Runs whole fixed steps of the current fixed delta.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine->Step(Time::fixedDeltaTime() / std::max(Time::timeScale(), 1e-6f));
  }
};

TEST_F(PhysicsTest, BodyFallsAndRestsOnBoxThenFollowsTeleports) {
  Box("Ground", {0, 0, 0}, {10, 1, 10});
  GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
  RigidBody* rb = Body(crate, 10);
  Run(3.0f);
  EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.03f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);

  // A move of the Transform by game code is a teleport; the body falls on from there.
  crate->transform()->SetPosition({30, 3, 0});
  Run(0.5f);
  EXPECT_NEAR(crate->transform()->position().x, 30.0f, 1e-3f);
  EXPECT_LT(crate->transform()->position().y, 2.0f);
  EXPECT_LT(rb->velocity().y, -3.0f);
}

// A static collider moved by game code, itself or through its parent, stands where it was moved
// for rays and for bodies from the next step on; one left alone stays where it was.
TEST_F(PhysicsTest, StaticCollidersMovedByScriptsCollideWhereTheyStand) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* wall = Box("Wall", {0, 0, 0}, {1, 4, 4});
  wall->transform()->SetParent(holder->transform());
  Box("Still", {-20, 0, 0}, {1, 4, 4});
  Steps(2);
  RaycastHit hit;
  auto wallAt = [&](float x) {
    return Physics::Raycast({x, 0, -10}, {0, 0, 1}, hit, 20.0f) && hit.collider->gameObject() == wall;
  };
  EXPECT_TRUE(wallAt(0));
  wall->transform()->SetLocalPosition({5, 0, 0});
  Steps(1);
  EXPECT_FALSE(wallAt(0));
  EXPECT_TRUE(wallAt(5));
  holder->transform()->SetLocalPosition({10, 0, 0});
  Steps(1);
  EXPECT_TRUE(wallAt(15)) << "moved with its parent";
  holder->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  Steps(1);
  EXPECT_TRUE(wallAt(10)) << "turned with its parent, now 5 m behind it";
  EXPECT_TRUE(Physics::Raycast({-20, 0, -10}, {0, 0, 1}, hit, 20.0f));
  wall->SetActive(false);
  Steps(1);
  EXPECT_FALSE(wallAt(10)) << "hidden";
  wall->SetActive(true);
  Steps(1);
  EXPECT_TRUE(wallAt(10)) << "shown again where it stood";
  // A ball rolled at the wall's new place stops there.
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetLocalPosition({10, 0, 8});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  RigidBody* rb = Body(ball);
  rb->useGravity = false;
  rb->SetVelocity({0, 0, -10});
  Steps(100);
  EXPECT_GT(ball->transform()->position().z, -4.6f) << "held by the wall standing across z -5.5..-4.5";
}

// What a static collider is built from, changed after it was first placed: from the next step
// on it meets rays as it now stands, whichever of its inputs changed.
TEST_F(PhysicsTest, StaticCollidersChangedAfterTheStartCollideAsTheyNowStand) {
  const int car = Layers::NameToLayer("Car");
  ASSERT_GE(car, 0);
  auto quad = [](float y) {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-1, y, -1}, {1, y, -1}, {1, y, 1}, {-1, y, 1}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
  };
  auto at = [](glm::vec3 o) {
    GameObject* g = GameObject::Create("Probe");
    g->transform()->SetLocalPosition(o);
    return g;
  };
  // A collider taking the mesh its object draws.
  auto drawn = [&](glm::vec3 o) {
    GameObject* g = at(o);
    g->AddComponent<MeshFilter>()->SetMesh(quad(1));
    g->AddComponent<MeshCollider>();
    return g;
  };
  constexpr float kNone = -100.0f;  // the ray meets nothing
  struct Case {
    const char* input;
    std::function<GameObject*(glm::vec3)> make;  // a static collider standing at the point
    std::function<void(GameObject*)> change;
    float before, after;  // height a ray straight down meets
  };
  const Case cases[] = {
      {"box size", [&](glm::vec3 o) { return Box("Probe", o, {1, 1, 1}); },
       [](GameObject* g) { g->GetComponent<BoxCollider>()->SetSize({1, 3, 1}); }, 0.5f, 1.5f},
      {"box centre", [&](glm::vec3 o) { return Box("Probe", o, {1, 1, 1}); },
       [](GameObject* g) { g->GetComponent<BoxCollider>()->SetCenter({0, 1, 0}); }, 0.5f, 1.5f},
      {"sphere radius",
       [&](glm::vec3 o) {
         GameObject* g = at(o);
         g->AddComponent<SphereCollider>();
         return g;
       },
       [](GameObject* g) { g->GetComponent<SphereCollider>()->SetRadius(1.0f); }, 0.5f, 1.0f},
      {"capsule height",
       [&](glm::vec3 o) {
         GameObject* g = at(o);
         g->AddComponent<CapsuleCollider>();
         return g;
       },
       [](GameObject* g) { g->GetComponent<CapsuleCollider>()->SetHeight(4.0f); }, 1.0f, 2.0f},
      {"trigger made solid", [&](glm::vec3 o) { return Box("Probe", o, {1, 1, 1}, true); },
       [](GameObject* g) { g->GetComponent<BoxCollider>()->SetTrigger(false); }, kNone, 0.5f},
      {"layer", [&](glm::vec3 o) { return Box("Probe", o, {1, 1, 1}); }, [&](GameObject* g) { g->SetLayer(car); },
       0.5f, kNone},
      {"own mesh",
       [&](glm::vec3 o) {
         GameObject* g = at(o);
         g->AddComponent<MeshCollider>()->SetSharedMesh(quad(1));
         return g;
       },
       [&](GameObject* g) { g->GetComponent<MeshCollider>()->SetSharedMesh(quad(2)); }, 1.0f, 2.0f},
      {"drawn mesh swapped",
       drawn,
       [&](GameObject* g) { g->GetComponent<MeshFilter>()->SetMesh(quad(2)); }, 1.0f, 2.0f},
      {"drawn mesh reshaped",
       drawn,
       [](GameObject* g) {
         Mesh& m = *g->GetComponent<MeshFilter>()->mesh();
         for (auto& v : m.vertices) v.y = 2.0f;
         m.MarkChanged();
       },
       1.0f, 2.0f},
      {"mesh filter added",
       [&](glm::vec3 o) {
         GameObject* g = at(o);
         g->AddComponent<MeshCollider>();
         return g;
       },
       [&](GameObject* g) { g->AddComponent<MeshFilter>()->SetMesh(quad(1)); }, kNone, 1.0f},
      {"terrain heights",
       [&](glm::vec3 o) {
         GameObject* g = at(o - glm::vec3(1, 0, 1));
         auto* t = g->AddComponent<TerrainCollider>();
         t->SetResolution(2);
         t->SetSize({2, 4, 2});
         t->SetHeights({0, 0, 0, 0});
         return g;
       },
       [](GameObject* g) { g->GetComponent<TerrainCollider>()->SetHeights({0.5f, 0.5f, 0.5f, 0.5f}); }, 0.0f, 2.0f},
      {"parent scaled",
       [&](glm::vec3 o) {
         GameObject* box = Box("Probe", {0, 0, 0}, {1, 1, 1});
         box->transform()->SetParent(at(o)->transform(), false);
         return box;
       },
       [](GameObject* g) { g->transform()->parent()->SetLocalScale({1, 3, 1}); }, 0.5f, 1.5f},
      {"moved to a raised parent",
       [&](glm::vec3 o) {
         GameObject* box = Box("Probe", {0, 0, 0}, {1, 1, 1});
         box->transform()->SetParent(at(o)->transform(), false);
         return box;
       },
       [&](GameObject* g) {
         g->transform()->SetParent(at(g->transform()->position() + glm::vec3(0, 2, 0))->transform(), false);
       },
       0.5f, 2.5f},
  };
  std::vector<GameObject*> made;
  for (size_t i = 0; i < std::size(cases); ++i) made.push_back(cases[i].make({20.0f * static_cast<float>(i), 0, 0}));
  auto met = [&](size_t i) {
    RaycastHit hit;
    const glm::vec3 from{20.0f * static_cast<float>(i), 10, 0};
    if (!Physics::Raycast(from, {0, -1, 0}, hit, 20.0f, ~(1 << car), QueryTriggerInteraction::Ignore)) return kNone;
    return hit.point.y;
  };
  Steps(2);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(met(i), cases[i].before, 1e-3f) << cases[i].input;
  for (size_t i = 0; i < std::size(cases); ++i) cases[i].change(made[i]);
  Steps(1);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(met(i), cases[i].after, 1e-3f) << cases[i].input;
}

TEST_F(PhysicsTest, IgnoredLayersPassThrough) {
  int car = Layers::NameToLayer("Car"), wheels = Layers::NameToLayer("Wheels");
  ASSERT_GE(car, 0);
  ASSERT_GE(wheels, 0);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(car, wheels));  // from the authored matrix
  Physics::IgnoreLayerCollision(car, wheels, false);

  GameObject* ground = Box("Ground", {0, 0, 0}, {10, 1, 10});
  ground->SetLayer(wheels);
  GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
  crate->SetLayer(car);
  Body(crate);
  Run(1.5f);
  EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.03f);

  Physics::IgnoreLayerCollision(car, wheels, true);
  Run(1.0f);
  EXPECT_LT(crate->transform()->position().y, -1.0f);
}

TEST_F(PhysicsTest, DragScalesVelocityByOneMinusDtDragEachStep) {
  GameObject* o = Box("Puck", {0, 0, 0}, {1, 1, 1});
  RigidBody* rb = Body(o);
  auto* counter = o->AddComponent<StepCounter>();
  rb->useGravity = false;
  rb->drag = 5.0f;  // beyond what Bullet's own damping can express
  rb->angularDrag = 2.5f;
  rb->SetVelocity({10, 0, 0});
  rb->SetAngularVelocity({0, 1, 0});
  Steps(10);
  ASSERT_EQ(counter->steps, 10);
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(0.9f, 10.0f), 1e-3f);
  EXPECT_NEAR(rb->angularVelocity().y, std::pow(0.95f, 10.0f), 1e-3f);

  rb->drag = 60.0f;  // the factor stops at zero, it never reverses the motion
  rb->SetVelocity({10, 0, 0});
  Steps(1);
  EXPECT_EQ(rb->velocity().x, 0.0f);
}

TEST_F(PhysicsTest, TimeScaleSetsTheStep) {
  GameObject* o = Box("Ball", {0, 100, 0}, {1, 1, 1});
  RigidBody* rb = Body(o);
  auto* counter = o->AddComponent<StepCounter>();

  Time::SetTimeScale(0.0f);
  Run(0.5f);
  EXPECT_EQ(counter->steps, 0);
  EXPECT_EQ(o->transform()->position().y, 100.0f);
  EXPECT_EQ(rb->velocity().y, 0.0f);

  Time::SetTimeScale(0.05f);
  ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.001f);
  Run(1.0f);
  EXPECT_NEAR(counter->steps, 50, 1);
  // Free fall in steps of 0.001 s: v = g * steps * 0.001.
  EXPECT_NEAR(rb->velocity().y, -9.81f * static_cast<float>(counter->steps) * 0.001f, 1e-4f);
  Time::SetTimeScale(1.0f);
}

TEST_F(PhysicsTest, CentreOfMassChangesHowAForceTurnsTheBody) {
  GameObject* o = Box("Bar", {0, 5, 0}, {2, 0.5f, 0.5f});
  RigidBody* rb = Body(o);
  rb->useGravity = false;
  rb->angularDrag = 0;
  rb->maxAngularVelocity = 100;
  Steps(1);
  EXPECT_NEAR(glm::length(rb->centerOfMass()), 0.0f, 1e-5f);

  // A push at the origin goes through the centre: no turn.
  rb->AddForceAtPosition({0, 100, 0}, o->transform()->position());
  Steps(1);
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-4f);

  rb->SetVelocity({0, 0, 0});
  rb->SetCenterOfMass({1, 0, 0});
  rb->SetInertiaTensor({1, 1, 2});
  Steps(1);
  glm::vec3 origin = o->transform()->position();
  EXPECT_NEAR(glm::length(origin - glm::vec3(0, 5.04f, 0)), 0.0f, 1e-3f);  // the origin stayed put
  EXPECT_NEAR(glm::length(rb->worldCenterOfMass() - origin - glm::vec3(1, 0, 0)), 0.0f, 1e-4f);

  // Now the push sits 1 m left of the centre: torque (0, 0, -100) over inertia 2 for 0.02 s.
  rb->AddForceAtPosition({0, 100, 0}, origin);
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity().z, -1.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-3f);
  EXPECT_NEAR(rb->GetPointVelocity(rb->worldCenterOfMass() + glm::vec3(1, 0, 0)).y, 1.0f, 1e-2f);
}

TEST_F(PhysicsTest, RaycastSeesTriggersOwnCollidersAndMasks) {
  int groundLayer = Layers::NameToLayer("Ground");
  ASSERT_GE(groundLayer, 0);
  GameObject* ground = Box("Ground", {0, 0, 0}, {10, 1, 10});
  ground->SetLayer(groundLayer);
  Box("Zone", {0, 2, 0}, {1, 1, 1}, true);
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetLocalPosition({0, 4, 0});
  RigidBody* rb = Body(car);
  rb->isKinematic = true;
  GameObject* shell = Box("Shell", {0, 0, 0}, {1, 1, 1});
  shell->transform()->SetParent(car->transform(), false);

  const glm::vec3 from(0, 10, 0), down(0, -1, 0);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(from, down, hit));
  EXPECT_EQ(hit.collider->gameObject(), shell);  // a child collider of the body
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_EQ(hit.transform, car->transform());
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);

  ASSERT_TRUE(Physics::Raycast(from, down, hit, Physics::kInfinity, Physics::DefaultRaycastLayers(),
                               QueryTriggerInteraction::UseGlobal, rb));
  EXPECT_EQ(hit.collider->gameObject()->name, "Zone");
  EXPECT_EQ(hit.rigidbody, nullptr);

  ASSERT_TRUE(Physics::Raycast(from, down, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::Ignore, rb));
  EXPECT_EQ(hit.collider->gameObject(), ground);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

  EXPECT_FALSE(Physics::Raycast(from, down, hit, 100, ~(1 << groundLayer), QueryTriggerInteraction::Ignore, rb));
  EXPECT_FALSE(Physics::Raycast(from, down, hit, 9.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore, rb));

  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(from, down, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, rb));
  EXPECT_EQ(hit.collider->gameObject(), ground);
  Physics::SetQueriesHitTriggers(true);

  auto all = Physics::RaycastAll(from, down, 100);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject(), shell);
  EXPECT_EQ(all[1].collider->gameObject()->name, "Zone");
  EXPECT_EQ(all[2].collider->gameObject(), ground);

  ASSERT_TRUE(Physics::SphereCast(from, 0.5f, down, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::Ignore, rb));
  EXPECT_EQ(hit.collider->gameObject(), ground);
  EXPECT_NEAR(hit.distance, 9.0f, 0.02f);
}

TEST_F(PhysicsTest, TriggerAndCollisionCallbacksReachBothSides) {
  GameObject* ground = Box("Ground", {0, 0, 0}, {10, 1, 10});
  GameObject* zone = Box("Zone", {0, 4, 0}, {3, 1, 3}, true);
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetLocalPosition({0, 8, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  Body(ball);
  auto* groundLog = ground->AddComponent<ContactLog>();
  auto* zoneLog = zone->AddComponent<ContactLog>();
  auto* ballLog = ball->AddComponent<ContactLog>();
  Run(2.0f);

  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"}));
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone", "TriggerExit Zone",
                                                        "CollisionEnter Ground"}));
  EXPECT_EQ(groundLog->events, (std::vector<std::string>{"CollisionEnter Ball"}));
  // Each side's normal points from the other towards itself.
  EXPECT_NEAR(ballLog->enterNormal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(groundLog->enterNormal.y, -1.0f, 1e-3f);
  EXPECT_GT(ballLog->enterSpeed, 8.0f);  // about sqrt(2 g 7) at impact
}

TEST_F(PhysicsTest, DestroyedBodyLeavesTheWorld) {
  Box("Ground", {0, 0, 0}, {10, 1, 10});
  GameObject* crate = Box("Crate", {0, 1, 0}, {1, 1, 1});
  Body(crate);
  GameObject* shelf = Box("Shelf", {3, 2, 0}, {1, 1, 1});
  RigidBody* shelfBody = Body(shelf);
  shelfBody->useGravity = false;
  Run(0.2f);
  PhysicsWorld& world = PhysicsWorld::Get();
  EXPECT_EQ(world.bodyCount(), 2);

  Destroy(crate);
  Destroy(shelfBody);  // its collider stays, now static
  Run(0.1f);
  EXPECT_EQ(world.bodyCount(), 0);
  EXPECT_EQ(world.colliderCount(), 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
  ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), shelf);
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, TestGroundOffersNamedSurfacesAtTheirHeights) {
  ASSERT_TRUE(Documents::Validate(Documents::ScenePath("TestGround")).errors.empty());
  engine->LoadScene("TestGround", false);
  Run(0.05f);
  struct Probe {
    glm::vec2 xz;
    const char* object;
    const char* material;
    float height;
  };
  const Probe probes[] = {
      {{0, 0}, "Asphalt", "asphalt", 0.0f},
      {{50, 10}, "DirtPatch", "dirt", 0.0f},
      {{-40, 0}, "Slope", "asphalt", 10.0f * std::tan(glm::radians(10.0f))},
      {{0, 400}, "Straight", "asphalt", 0.0f},
      {{0, 200}, "Ramp", "asphalt", 3.0f * std::sin(glm::radians(15.0f))},  // halfway up its 6 m
      {{60 - 60 * std::cos(glm::radians(45.0f)), 530 + 60 * std::sin(glm::radians(45.0f))}, "", "asphalt", 0.0f},
  };
  for (const Probe& p : probes) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({p.xz.x, 50, p.xz.y}, {0, -1, 0}, hit)) << p.object;
    if (*p.object) {
      EXPECT_EQ(hit.collider->gameObject()->name, p.object);
    }
    EXPECT_EQ(hit.collider->material().name, p.material) << p.object;
    EXPECT_NEAR(hit.point.y, p.height, 0.02f) << p.object;
  }
}

TEST_F(PhysicsTest, EveryShapeAnswersRaysWhereItStands) {
  auto place = [](const char* name, glm::vec3 pos) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetLocalPosition(pos);
    return o;
  };
  // A 2 x 2 quad of two triangles, 1 m up.
  auto quad = std::make_shared<Mesh>();
  quad->vertices = {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}};
  quad->triangles = {0, 1, 2, 0, 2, 3};
  place("Mesh", {0, 0, 0})->AddComponent<MeshCollider>()->SetSharedMesh(quad);

  // The hull of a unit cube's corners on a body: a 1 m box.
  auto cube = std::make_shared<Mesh>();
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) cube->vertices.push_back({x, y, z});
  GameObject* hull = place("Hull", {10, 0, 0});
  hull->AddComponent<MeshCollider>()->SetSharedMesh(cube);  // not convex: a body takes its hull
  hull->AddComponent<RigidBody>()->isKinematic = true;

  // A 3 x 3 heightfield over 20 x 20 m with its corner at (20, 0, 0); the middle sample stands 2 m.
  auto* terrain = place("Terrain", {20, 0, 0})->AddComponent<TerrainCollider>();
  terrain->SetResolution(3);
  terrain->SetSize({20, 4, 20});
  terrain->SetHeights({0, 0.25f, 0, 0, 0.5f, 0, 0, 0, 0});  // rows along z: the 0.25 sits at x = 10, z = 0

  auto* capsule = place("Capsule", {50, 0, 0})->AddComponent<CapsuleCollider>();
  capsule->SetDirection(2);  // lying along z: its top is one radius up
  capsule->SetRadius(0.25f);
  capsule->SetCenter({0, 1, 0});

  GameObject* scaled = place("Scaled", {60, 0, 0});
  scaled->transform()->SetLocalScale({1, 3, 1});
  scaled->AddComponent<SphereCollider>()->SetCenter({0, 1, 0});  // centre 3 m up, radius 1.5

  struct Probe {
    glm::vec3 from;
    const char* object;
    float height;
  };
  const Probe probes[] = {
      {{0.5f, 10, 0.5f}, "Mesh", 1.0f},     {{10.2f, 10, 0}, "Hull", 0.5f},
      {{30, 10, 10}, "Terrain", 2.0f},      {{25, 10, 10}, "Terrain", 1.0f},
      {{30, 10, 0.01f}, "Terrain", 1.0f},   {{20.01f, 10, 10}, "Terrain", 0.0f},       {{50, 10, 0.6f}, "Capsule", 1.25f},
      {{60, 10, 0}, "Scaled", 4.5f},
  };
  for (const Probe& p : probes) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(p.from, {0, -1, 0}, hit)) << p.object;
    EXPECT_EQ(hit.collider->gameObject()->name, p.object);
    EXPECT_NEAR(hit.point.y, p.height, 0.02f) << p.object;
  }
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({19, 10, 10}, {0, -1, 0}, hit));  // just off the terrain's corner edge

  // Without a mesh of its own the collider takes the MeshFilter's, and follows its changes.
  GameObject* drawn = place("Drawn", {70, 0, 0});
  auto shown = std::make_shared<Mesh>(*quad);
  drawn->AddComponent<MeshFilter>()->SetMesh(shown);
  drawn->AddComponent<MeshCollider>();
  ASSERT_TRUE(Physics::Raycast({70, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  for (auto& v : shown->vertices) v.y = 2.0f;
  shown->MarkChanged();
  Steps(1);
  ASSERT_TRUE(Physics::Raycast({70, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyMovesOnlyWhenMovedAndPushesOthers) {
  GameObject* pusher = Box("Pusher", {0, 0.5f, 0}, {1, 1, 1});
  RigidBody* kin = Body(pusher, 100);
  kin->isKinematic = true;
  GameObject* crate = Box("Crate", {1.5f, 0.5f, 0}, {1, 1, 1});
  RigidBody* rb = Body(crate);
  rb->useGravity = false;
  Steps(10);
  EXPECT_EQ(pusher->transform()->position(), glm::vec3(0, 0.5f, 0));  // no gravity on a kinematic body

  for (int i = 1; i <= 25; ++i) {
    kin->MovePosition({0.1f * static_cast<float>(i), 0.5f, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform()->position().x, 2.5f, 1e-4f);
  EXPECT_GT(crate->transform()->position().x, 3.0f);  // shoved ahead of it
  EXPECT_GT(rb->velocity().x, 1.0f);

  kin->isKinematic = false;  // released, it starts at rest and falls
  Steps(10);
  EXPECT_LT(pusher->transform()->position().y, 0.4f);
  EXPECT_LT(kin->velocity().y, -1.0f);
  EXPECT_NEAR(kin->velocity().x, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, ContinuousDetectionStopsFastBodiesAtThinWalls) {
  for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
    GameObject* wall = Box("Wall", {0, 0, 10}, {10, 10, 0.1f});
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->AddComponent<SphereCollider>()->SetRadius(0.1f);
    RigidBody* rb = Body(bullet);
    rb->useGravity = false;
    rb->collisionDetectionMode = mode;
    rb->SetVelocity({0, 0, 300});  // 6 m per step
    Steps(5);
    if (mode == CollisionDetectionMode::Continuous) EXPECT_LT(bullet->transform()->position().z, 10.0f);
    else EXPECT_GT(bullet->transform()->position().z, 10.0f);
    Destroy(wall);
    Destroy(bullet);
    Steps(1);
  }
  // The sweep is no brake for a fast body sliding over the ground it rests on.
  Box("Ground", {0, 0, 0}, {200, 1, 10});
  GameObject* sled = Box("Sled", {0, 1, 0}, {1, 1, 1});
  RigidBody* rb = Body(sled);
  rb->collisionDetectionMode = CollisionDetectionMode::Continuous;
  Steps(5);
  rb->SetVelocity({40, 0, 0});
  Steps(5);
  EXPECT_GT(sled->transform()->position().x, 3.5f);
  EXPECT_NEAR(sled->transform()->position().y, 1.0f, 0.05f);
}

}  // namespace

// Rays meet boxes exactly, whatever their size or turn; a ray that starts inside a box ignores it.
TEST_F(PhysicsTest, RaysMeetBoxesExactly) {
  GameObject* road = Box("Road", {0, -0.5f, 1900}, {60, 1, 4000});
  GameObject* ramp = Box("Ramp", {200, 0, 0}, {4, 2, 4});
  ramp->transform()->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
  Run(0.05f);
  const struct {
    glm::vec3 from, dir;
    float distance;
    glm::vec3 normal;
    GameObject* hit;
  } rows[] = {
      {{-0.78f, 0.4f, 3517.3f}, {0, -1, 0}, 0.4f, {0, 1, 0}, road},  // far down the long box
      {{12.5f, 1.0f, 10.0f}, glm::normalize(glm::vec3(1, -1, 0)), std::sqrt(2.0f), {0, 1, 0}, road},
      {{-40, -0.5f, 5}, {1, 0, 0}, 10.0f, {-1, 0, 0}, road},  // into its side
      {{200, 10, 0}, {0, -1, 0}, 10.0f - 1.0f / std::cos(glm::radians(30.0f)),
       {0, std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f))}, ramp},
  };
  for (const auto& r : rows) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(r.from, r.dir, hit, 50.0f)) << r.from.x;
    EXPECT_EQ(hit.collider->gameObject(), r.hit);
    EXPECT_NEAR(hit.distance, r.distance, 1e-4f) << r.from.x;
    EXPECT_NEAR(glm::length(hit.normal - r.normal), 0.0f, 1e-4f) << r.from.x;
    EXPECT_NEAR(glm::length(hit.point - (r.from + r.dir * r.distance)), 0.0f, 1e-3f) << r.from.x;
  }
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, -0.5f, 5}, {0, -1, 0}, hit, 50.0f));  // starts inside the road
  EXPECT_FALSE(Physics::Raycast({31, 1, 5}, {0, -1, 0}, hit, 50.0f));     // beside it
  EXPECT_FALSE(Physics::Raycast({0, 0.5f, 5}, {0, -1, 0}, hit, 0.4f));    // short of it
}

namespace {

// Where the segment from o along d (0..1) crosses triangle a b c, by Moller-Trumbore; < 0 for none.
float Crossing(glm::vec3 o, glm::vec3 d, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
  const float det = glm::dot(e1, p);
  if (std::fabs(det) < 1e-12f) return -1.0f;
  const glm::vec3 s = o - a;
  const float u = glm::dot(s, p) / det;
  const glm::vec3 q = glm::cross(s, e1);
  const float v = glm::dot(d, q) / det;
  const float t = glm::dot(e2, q) / det;
  return u < 0 || v < 0 || u + v > 1 || t < 0 || t > 1 ? -1.0f : t;
}

}  // namespace

// Short rays into a large static mesh take a shortcut past its tree: they must still meet what
// a plain test of every triangle meets, slanted, across cells, off the mesh and through two sheets.
TEST_F(PhysicsTest, RaysIntoALargeMeshMeetWhatEveryTriangleSays) {
  auto mesh = std::make_shared<Mesh>();
  const int n = 12;
  for (int sheet = 0; sheet < 2; ++sheet)
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x)
        mesh->vertices.push_back({x * 2.0f, sheet * 1.5f + 0.4f * std::sin(x * 0.9f) * std::cos(z * 0.7f), z * 2.0f});
  for (int sheet = 0; sheet < 2; ++sheet)
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        const int base = sheet * (n + 1) * (n + 1), i = base + z * (n + 1) + x;
        mesh->triangles.insert(mesh->triangles.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
      }
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetLocalPosition({5, -1, 3});
  ground->transform()->SetLocalRotation(Transform::Euler({0, 30, 0}));
  ground->transform()->SetLocalScale({1.5f, 1, 1.5f});
  ground->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  Steps(1);

  std::vector<glm::vec3> world;
  for (const glm::vec3& v : mesh->vertices) world.push_back(ground->transform()->TransformPoint(v));
  auto expected = [&](glm::vec3 o, glm::vec3 d) {
    std::vector<float> ts;
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
      float t = Crossing(o, d, world[static_cast<size_t>(mesh->triangles[i])],
                         world[static_cast<size_t>(mesh->triangles[i + 1])], world[static_cast<size_t>(mesh->triangles[i + 2])]);
      if (t >= 0) ts.push_back(t * glm::length(d));
    }
    std::sort(ts.begin(), ts.end());
    return ts;
  };
  int met = 0;
  for (int k = 0; k < 400; ++k) {
    // Points over the mesh and beyond its edges, rays down, slanted up to a few metres across.
    const glm::vec3 o(-8.0f + 0.37f * static_cast<float>(k % 97), 2.5f, -6.0f + 0.41f * static_cast<float>((k * 7) % 89));
    const glm::vec3 d(0.6f * std::sin(k * 1.3f) * static_cast<float>(k % 3), -4.0f, 0.6f * std::cos(k * 0.7f) * static_cast<float>(k % 3));
    const std::vector<float> want = expected(o, d);
    const float length = glm::length(d);
    RaycastHit hit;
    const bool got = Physics::Raycast(o, d / length, hit, length);
    ASSERT_EQ(got, !want.empty()) << "ray " << k;
    if (!got) continue;
    ++met;
    EXPECT_NEAR(hit.distance, want.front(), 1e-3f) << "ray " << k;
    const std::vector<RaycastHit> all = Physics::RaycastAll(o, d / length, length);
    ASSERT_EQ(all.size(), want.size()) << "ray " << k << ": each triangle met once";
    for (size_t i = 0; i < all.size(); ++i) EXPECT_NEAR(all[i].distance, want[i], 1e-3f) << "ray " << k;
  }
  EXPECT_GT(met, 100);
}

// Short rays take the static colliders from a grid of their own and the rest from the
// broadphase: what moves, what is vast and what went must all answer as before.
TEST_F(PhysicsTest, ShortRaysMeetStaticsBodiesAndVastGroundAlike) {
  Box("Plain", {0, -1, 0}, {20000, 2, 20000});  // over too many cells to file
  GameObject* post = Box("Post", {100, 1, 100}, {1, 2, 1});
  GameObject* crate = Box("Crate", {100, 5, 100}, {1, 1, 1});
  Body(crate)->isKinematic = true;
  Steps(3);
  RaycastHit hit;
  auto down = [&](glm::vec3 from) {
    return Physics::Raycast(from, {0, -1, 0}, hit, 10.0f) ? hit.collider->gameObject()->name : std::string();
  };
  EXPECT_EQ(down({100, 8, 100}), "Crate") << "the body above the static is met first";
  EXPECT_EQ(down({100, 4, 100}), "Post");
  EXPECT_EQ(down({-7000, 4, 5000}), "Plain");
  Destroy(post);
  Steps(1);
  EXPECT_EQ(down({100, 4, 100}), "Plain") << "a destroyed static is no longer met";
  crate->GetComponent<RigidBody>()->MovePosition({300, 5, 300});
  Steps(1);
  EXPECT_EQ(down({300, 8, 300}), "Crate");
  EXPECT_EQ(down({100, 8, 100}), "Plain");
}

// Short rays over a heightfield may skip its walk when they pass above the quads under them:
// rays ending just above or just below a bumpy, steep field, moved and scaled, must still meet
// what a plain test of its triangles meets, over peaks, cliffs, quad edges and off the field.
TEST_F(PhysicsTest, ShortRaysOverATerrainMeetWhatItsTrianglesSay) {
  const int n = 9;
  GameObject* field = GameObject::Create("Field");
  field->transform()->SetLocalPosition({-7, 2, 4});
  field->transform()->SetLocalScale({1.5f, 1, 0.75f});
  auto* terrain = field->AddComponent<TerrainCollider>();
  terrain->SetResolution(n);
  terrain->SetSize({16, 3, 16});
  std::vector<float> heights;
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x)  // rolling, with a cliff down the middle
      heights.push_back(0.3f + 0.2f * std::sin(x * 1.7f) * std::cos(z * 1.1f) + (x >= 5 ? 0.5f : 0.0f));
  terrain->SetHeights(heights);
  Steps(1);
  // The field's triangles in the world, split along the diagonal from (x + 1, z) to (x, z + 1).
  const glm::vec3 quad = terrain->size() / static_cast<float>(n - 1);
  auto corner = [&](int x, int z) {
    const glm::vec3 local(x * quad.x, terrain->heights()[static_cast<size_t>(z * n + x)] * terrain->size().y, z * quad.z);
    return field->transform()->TransformPoint(local);
  };
  auto surface = [&](glm::vec3 o, glm::vec3 d) {
    float best = -1.0f;
    for (int z = 0; z + 1 < n; ++z)
      for (int x = 0; x + 1 < n; ++x)
        for (float t : {Crossing(o, d, corner(x, z), corner(x, z + 1), corner(x + 1, z)),
                        Crossing(o, d, corner(x + 1, z), corner(x, z + 1), corner(x + 1, z + 1))})
          if (t >= 0 && (best < 0 || t < best)) best = t;
    return best;
  };
  int met = 0, missed = 0;
  for (int k = 0; k < 600; ++k) {
    // Over the field and past its edges; straight down or slanted across a quad or two.
    const glm::vec3 above(-9.0f + 0.061f * static_cast<float>((k * 37) % 461), 6.0f,
                          2.0f + 0.043f * static_cast<float>((k * 53) % 383));
    const glm::vec3 d(0.4f * std::sin(k * 1.3f) * static_cast<float>(k % 3), -1.0f,
                      0.4f * std::cos(k * 0.7f) * static_cast<float>(k % 3));
    const float down = surface(above, d * 20.0f);
    if (down < 0) continue;
    const glm::vec3 ground = above + d * 20.0f * down;
    // From half a metre back along the ray to a few millimetres short of the ground, then past it.
    for (float past : {-0.004f, 0.004f}) {
      const glm::vec3 from = ground - d * 0.5f;
      const glm::vec3 to = ground + d * past;
      const float length = glm::length(to - from);
      RaycastHit hit;
      const bool got = Physics::Raycast(from, (to - from) / length, hit, length);
      ASSERT_EQ(got, past > 0) << "ray " << k << " ending " << past << " past the ground";
      if (!got) {
        ++missed;
        continue;
      }
      ++met;
      EXPECT_NEAR(hit.point.y, ground.y, 1e-3f) << "ray " << k;
    }
  }
  EXPECT_GT(met, 200);
  EXPECT_GT(missed, 200);
}

// A heightfield is met after the other statics under a short ray, when the nearest hit is known:
// which surface a ray meets must not change, ties between a road lying on the field included
// (the one made first wins them, as it always did).
TEST_F(PhysicsTest, ARoadOverATerrainIsMetAsItWasWhicheverCameFirst) {
  struct Case {
    bool terrainFirst;
    float roadHeight;
    const char* met;
  };
  const Case cases[] = {
      {true, 0.0f, "Terrain"}, {false, 0.0f, "Road"},  {true, 0.25f, "Road"},
      {false, 0.25f, "Road"},  {true, -0.25f, "Terrain"}, {false, -0.25f, "Terrain"},
  };
  for (const Case& c : cases) {
    auto terrain = [] {
      auto* t = GameObject::Create("Terrain")->AddComponent<TerrainCollider>();
      t->SetResolution(5);
      t->SetSize({8, 1, 8});
      t->SetHeights(std::vector<float>(25, 0.0f));
      return t->gameObject();
    };
    auto road = [&] {
      auto quad = std::make_shared<Mesh>();
      quad->vertices = {{0, c.roadHeight, 0}, {8, c.roadHeight, 0}, {8, c.roadHeight, 8}, {0, c.roadHeight, 8}};
      quad->triangles = {0, 2, 1, 0, 3, 2};
      GameObject* o = GameObject::Create("Road");
      o->AddComponent<MeshCollider>()->SetSharedMesh(quad);
      return o;
    };
    GameObject* first = c.terrainFirst ? terrain() : road();
    GameObject* second = c.terrainFirst ? road() : terrain();
    Steps(1);
    for (glm::vec3 from : {glm::vec3(2.5f, 1, 3.3f), glm::vec3(5.5f, 1, 3.5f)}) {
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(from, {0, -1, 0}, hit, 2.0f)) << c.met;
      EXPECT_EQ(hit.collider->gameObject()->name, c.met) << "terrain first " << c.terrainFirst << ", road at " << c.roadHeight;
      EXPECT_NEAR(hit.distance, 1.0f - std::max(c.roadHeight, 0.0f), 1e-5f);
      EXPECT_EQ(Physics::RaycastAll(from, {0, -1, 0}, 2.0f).size(), 2u);
    }
    Destroy(first);
    Destroy(second);
    Steps(1);
  }
}
