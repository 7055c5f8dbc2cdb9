/*
 * Times the physics world's step together with the raycasts and forces that hold up 1, 20 or 100
 * boxes. The scene is built outside the timed loop and carried from one iteration to the next, so
 * each step starts from where the last one left the bodies.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

using namespace velmora;

// A field of car-sized bodies on the ground, each casting four wheel rays per step.
static void BM_StepWithWheelRays(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<BoxCollider>()->SetSize({1000, 1, 1000});
  ground->transform()->SetLocalPosition({0, -0.5f, 0});
  std::vector<RigidBody*> cars;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* car = GameObject::Create("Car");
    // Rows of ten: car 23 stands at x = 18, z = 16.
    car->transform()->SetLocalPosition({static_cast<float>(i % 10) * 6.0f, 1.0f, static_cast<float>(i / 10) * 8.0f});
    car->AddComponent<BoxCollider>()->SetSize({1.8f, 1.2f, 4.2f});
    auto* rb = car->AddComponent<RigidBody>();
    rb->mass = 1400;
    cars.push_back(rb);
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  const glm::vec3 mounts[4] = {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}};
  for (auto _ : state) {
    for (RigidBody* rb : cars)
      for (const glm::vec3& m : mounts) {
        RaycastHit hit;
        glm::vec3 from = rb->transform()->TransformPoint(m);
        // A level body at its starting height of 1 has its mounts 1 above the ground's top, just
        // the ray's length. Four pushes of 3400 make 13600, a little under the weight of 1400 kg
        // at 9.81 m/s².
        if (Physics::Raycast(from, {0, -1, 0}, hit, 1.0f, Physics::DefaultRaycastLayers(),
                             QueryTriggerInteraction::UseGlobal, rb))
          rb->AddForceAtPosition({0, 3400, 0}, hit.point);
      }
    world.Step(0.02f);
  }
  // Counts cars, not steps, so the items per second compare across the three field sizes.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepWithWheelRays)->Arg(1)->Arg(20)->Arg(100);

BENCHMARK_MAIN();
