// What an AI driver costs on its own, per car and physics step, apart from the car's simulation:
// eight AI cars lap the demo's stadium two abreast, then it times one part of their
// driving set (the steering law, the braking, the avoidance, the twenty sensor rays) with the
// world held still, and the whole set together: "ai_driver: per car per step X us" and each part's;
// the race's own speed (real-time factor) is racelab's summary line. It reports and never fails.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "game/cars/configs/ConfigsFilesMaster.h"
#include "game/cars/physics/CarController.h"
#include "game/demo/CircuitGenerator.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_New_Brakes.h"
#include "game/racing/ai/Ai_Profile.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "game/racing/ai/Ai_Steering_Manager.h"
#include "game/racing/ai/CarSensor.h"

using namespace velmora;

namespace {

constexpr int kCars = 8;

struct Driving {
  Ai_AutoDrive_I* driver;
  Ai_New_Brakes* brakes;
  Ai_Steering_Manager* avoidance;
  Ai_Steering_Handler* handler;
  std::vector<CarSensor*> sensors;
};

// The stadium with eight AI cars on its centre line, driven for a while so that they run at
// speed and see one another.
struct Scene {
  BenchFolder folder;
  std::unique_ptr<Engine> engine;
  std::vector<Driving> cars;

  Scene() {
    engine = std::make_unique<Engine>();
    auto* configs = GameObject::Create("Configs")->AddComponent<ConfigsFilesMaster>();
    configs->RacingsConfigs = Assets::List("CarsConfig/RacingConfigs", ".ini");
    configs->DriftingConfigs = Assets::List("CarsConfig/DriftingConfigs", ".ini");
    configs->TiresConfigs = Assets::List("CarsConfig/TiresConfigs", ".ini");
    for (const char* part : {"CircuitRoad", "CircuitGround"}) {
      auto* mesh = GameObject::Create(part)->AddComponent<ProceduralMesh>();
      mesh->generator = part;
      mesh->Awake();
      mesh->gameObject()->AddComponent<MeshCollider>();
    }
    CircuitGenerator::Layout layout;
    std::vector<glm::vec3> points;
    for (float s = 0; s < layout.length() - 2.5f; s += 5.0f) points.push_back(layout.Point(s));
    auto* line = GameObject::Create("Line")->AddComponent<Spline>();
    line->SetPoints(points, true);
    engine->Step(0.02f);
    const Template* t = Resources::Load("Cars/OtherCars/Original-Ai/Velmora/Sandstorm");
    for (int i = 0; i < kCars; ++i) {
      const float s = 12.0f * static_cast<float>(i / 2), across = i % 2 ? 3.0f : -3.0f;
      const glm::vec3 h = layout.Heading(s), right(h.z, 0, -h.x);
      GameObject* o = Instantiate(t, layout.Point(s) - right * across + glm::vec3(0, 0.3f, 0),
                                  glm::angleAxis(std::atan2(h.x, h.z), glm::vec3(0, 1, 0)));
      auto* follow = GameObject::Create("Follower")->AddComponent<SplineController>();
      follow->spline = line;
      follow->position = s + 20;
      follow->offsetRadius = across;
      follow->offsetAngle = -90;
      follow->Place();
      Driving d{o->GetComponentInChildren<Ai_AutoDrive_I>(true), o->GetComponentInChildren<Ai_New_Brakes>(true),
                o->GetComponentInChildren<Ai_Steering_Manager>(true),
                o->GetComponentInChildren<Ai_Steering_Handler>(true), o->GetComponentsInChildren<CarSensor>(true)};
      d.driver->splineController = follow;
      d.driver->Setup = true;
      o->GetComponent<CarController>()->AiInput = true;
      o->GetComponentInChildren<Ai_Profile>(true)->SetEnabled(true);
      d.handler->SetEnabled(true);
      cars.push_back(d);
    }
    engine->RunFor(15.0f);
  }
};

const std::map<int, std::pair<const char*, std::function<void(Driving&)>>>& Parts() {
  static const std::map<int, std::pair<const char*, std::function<void(Driving&)>>> parts{
      {0, {"steering law", [](Driving& d) { d.driver->FixedUpdate(); }}},
      {1, {"braking", [](Driving& d) { d.brakes->FixedUpdate(); }}},
      {2, {"avoidance", [](Driving& d) {
             d.avoidance->FixedUpdate();
             d.handler->FixedUpdate();
           }}},
      {3, {"sensor rays", [](Driving& d) {
             for (CarSensor* s : d.sensors) s->Update();
           }}},
  };
  return parts;
}

// Microseconds per car for one part of every car's driving set, or all of it (-1).
double PerCar(Scene& scene, int part) {
  constexpr int kRounds = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i)
    for (Driving& d : scene.cars)
      for (const auto& [k, p] : Parts())
        if (part < 0 || part == k) p.second(d);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return s / kRounds / kCars * 1e6;
}

}  // namespace

int main() {
  Scene scene;
  std::printf("ai_driver: per car per step %.2f us", PerCar(scene, -1));
  for (const auto& [k, p] : Parts()) std::printf(", %s %.2f", p.first, PerCar(scene, k));
  std::printf("\n");
  return 0;
}
