// Cost of one car's physics step against Bullet's own ray-cast vehicle on the same ground (one
// long box), and physics steps per second of eight cars driving in one world. Reports only.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/configs/ConfigsFilesMaster.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarAeroDynamics.h"
#include "game/cars/physics/CarController.h"

using namespace velmora;

namespace {

// The ground of both worlds: a box 60 m wide and 4 km long, its top at y = 0.
constexpr float kGroundHalfWidth = 30.0f, kGroundHalfLength = 2000.0f, kGroundMiddle = 1900.0f;
// Cars past this point are moved back by kWrap, which the uniform ground doesn't notice.
constexpr float kWrapAt = 3000.0f, kWrap = 2500.0f;

// A headless engine with the ground, the packaged configs written and cars placed.
struct Scene {
  BenchFolder folder;
  std::unique_ptr<Engine> engine;
  std::vector<Car*> cars;

  explicit Scene(int count) {
    engine = std::make_unique<Engine>();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(glm::vec3(0.0f, -0.5f, kGroundMiddle));
    ground->AddComponent<BoxCollider>()->SetSize(glm::vec3(2 * kGroundHalfWidth, 1.0f, 2 * kGroundHalfLength));
    auto* configs = GameObject::Create("Configs")->AddComponent<ConfigsFilesMaster>();
    configs->RacingsConfigs = Assets::List("CarsConfig/RacingConfigs", ".ini");
    configs->DriftingConfigs = Assets::List("CarsConfig/DriftingConfigs", ".ini");
    configs->TiresConfigs = Assets::List("CarsConfig/TiresConfigs", ".ini");
    engine->Step(0.02f);
    const Template* t = Resources::Load("Cars/PlayerCars/Velmora/Sandstorm");
    for (int i = 0; i < count; ++i) {
      const float x = count == 1 ? 0.0f : -24.5f + 7.0f * static_cast<float>(i);
      GameObject* o = Instantiate(t, glm::vec3(x, 0.3f, 0.0f), glm::quat(1, 0, 0, 0));
      auto* hub = o->GetComponent<CarController>();
      hub->AiInput = true;
      hub->_HandbrakeAxis = 1.0f;
      cars.push_back(o->GetComponent<Car>());
    }
    engine->RunFor(1.5f, 0.02f);
  }
  // Cars whose four wheels all stand on the ground.
  int OnTheGround() const {
    int n = 0;
    for (const Car* c : cars) {
      bool all = true;
      for (const auto& w : c->wheels) all = all && w->onGround;
      n += all ? 1 : 0;
    }
    return n;
  }
};

// The step of a car at rest (ten spin sub-steps per wheel) or driving at 100 km/h on the
// straight (one sub-step); the body is not moved while timing.
void BM_CarStep(benchmark::State& state) {
  Scene scene(1);
  Car* car = scene.cars[0];
  if (state.range(0) > 0) {
    auto* hub = car->gameObject()->GetComponent<CarController>();
    hub->_HandbrakeAxis = 0.0f;
    hub->_ThrottleAxis = 1.0f;
    for (int i = 0; i < 1000 && car->Speed < static_cast<float>(state.range(0)); ++i) scene.engine->Step(0.02f);
  }
  CarAeroDynamics* aero = car->gameObject()->GetComponent<CarAeroDynamics>();
  for (auto _ : state) {
    car->FixedUpdate();
    aero->FixedUpdate();
  }
}
BENCHMARK(BM_CarStep)->Arg(0)->Arg(100);

// Bullet's vehicle with the same ground, body, wheel layout, springs and step.
void BM_BulletRaycastVehicle(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  btBoxShape groundShape(btVector3(kGroundHalfWidth, 0.5f, kGroundHalfLength));
  btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
  ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, kGroundMiddle)));
  world.addRigidBody(&ground);
  btBoxShape boxShape(btVector3(0.9f, 0.4f, 2.15f));
  btCompoundShape chassisShape;
  chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.62f, 0)), &boxShape);
  btVector3 inertia;
  chassisShape.calculateLocalInertia(1300, inertia);
  btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)));
  btRigidBody chassis(btRigidBody::btRigidBodyConstructionInfo(1300, &motion, &chassisShape, inertia));
  chassis.setActivationState(DISABLE_DEACTIVATION);
  world.addRigidBody(&chassis);
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = 60000.0f / 1300.0f * 4.0f;
  tuning.m_maxSuspensionTravelCm = 20.0f;
  btDefaultVehicleRaycaster raycaster(&world);
  btRaycastVehicle vehicle(tuning, &chassis, &raycaster);
  vehicle.setCoordinateSystem(0, 1, 2);
  world.addAction(&vehicle);
  const float x[4] = {-0.78f, 0.78f, -0.78f, 0.78f}, z[4] = {1.35f, 1.35f, -1.25f, -1.25f};
  for (int i = 0; i < 4; ++i)
    vehicle.addWheel(btVector3(x[i], 0.35f, z[i]), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.2f, 0.33f, tuning, i < 2);
  for (int i = 0; i < 90; ++i) world.stepSimulation(0.02f, 0);
  vehicle.applyEngineForce(1500.0f, 2);
  vehicle.applyEngineForce(1500.0f, 3);
  for (auto _ : state) vehicle.updateVehicle(0.02f);
  world.removeAction(&vehicle);
  world.removeRigidBody(&chassis);
  world.removeRigidBody(&ground);
}
BENCHMARK(BM_BulletRaycastVehicle);

// One whole physics step of the engine (every car's step, then the world) with eight cars
// driving side by side down the ground.
int gEightOnTheGround = -1;
void BM_EightCarsWorldStep(benchmark::State& state) {
  Scene scene(8);
  for (Car* c : scene.cars) {
    auto* hub = c->gameObject()->GetComponent<CarController>();
    hub->_HandbrakeAxis = 0.0f;
    hub->_ThrottleAxis = 0.5f;
  }
  std::vector<float> lanes;
  for (Car* c : scene.cars) lanes.push_back(c->rigidbody->position().x);
  for (auto _ : state) {
    scene.engine->Step(0.02f);
    for (size_t i = 0; i < scene.cars.size(); ++i) {
      RigidBody* body = scene.cars[i]->rigidbody.get();
      if (body->position().z < kWrapAt) continue;
      // Back down the ground in its own lane and heading straight, as fast as it was going.
      state.PauseTiming();
      const glm::vec3 p = body->position();
      body->SetPosition(glm::vec3(lanes[i], p.y, p.z - kWrap));
      body->SetRotation(glm::quat(1, 0, 0, 0));
      body->SetVelocity(glm::vec3(0.0f, 0.0f, glm::length(body->velocity())));
      body->SetAngularVelocity(glm::vec3(0.0f));
      state.ResumeTiming();
    }
  }
  gEightOnTheGround = scene.OnTheGround();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EightCarsWorldStep);

// Keeps each benchmark's time per iteration for the summary lines.
class Recorder : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.iterations > 0) seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  const auto& s = recorder.seconds;
  const auto rest = s.find("BM_CarStep/0");
  const auto car = s.find("BM_CarStep/100"), bullet = s.find("BM_BulletRaycastVehicle"), eight = s.find("BM_EightCarsWorldStep");
  if (rest != s.end()) std::printf("car step at rest: %.2f us\n", rest->second * 1e6);
  if (car != s.end()) std::printf("car step at 100 km/h: %.2f us\n", car->second * 1e6);
  if (bullet != s.end()) std::printf("btRaycastVehicle step: %.2f us\n", bullet->second * 1e6);
  if (eight != s.end())
    std::printf("8 cars in one world: %.0f steps/s, %d of 8 on the ground at the end\n", 1.0 / eight->second,
                gEightOnTheGround);
  if (car != s.end() && bullet != s.end()) std::printf("ratio: %.2f\n", car->second / bullet->second);
  benchmark::Shutdown();
  return 0;
}
