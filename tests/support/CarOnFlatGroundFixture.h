#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/configs/ConfigsFilesMaster.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "tests/support/EngineFixture.h"

// The packaged Sandstorm on a flat ground, driven through its input hub like an AI driver. With
// flatGround off the car goes onto whatever ground the test builds (a map).
class CarOnFlatGroundFixture : public EngineFixture {
 protected:
  bool flatGround = true;  // set before SetUp

  void SetUp() override {
    EngineFixture::SetUp();
    log = std::make_unique<velmora::LogCapture>();
    auto* configs = velmora::GameObject::Create("Configs")->AddComponent<velmora::ConfigsFilesMaster>();
    configs->RacingsConfigs = velmora::Assets::List("CarsConfig/RacingConfigs", ".ini");
    configs->DriftingConfigs = velmora::Assets::List("CarsConfig/DriftingConfigs", ".ini");
    configs->TiresConfigs = velmora::Assets::List("CarsConfig/TiresConfigs", ".ini");
    if (!flatGround) return;
    // A triangle ground: ray casts against it are exact.
    auto mesh = std::make_shared<velmora::Mesh>();
    const float h = 2000.0f;
    mesh->vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    velmora::GameObject::Create("Ground")->AddComponent<velmora::MeshCollider>()->SetSharedMesh(mesh);
    Run(0.05f);
  }
  void Spawn(const std::string& path = "Cars/PlayerCars/Velmora/Sandstorm") {
    velmora::GameObject* o =
        velmora::Instantiate(velmora::Resources::Load(path), glm::vec3(0.0f, 0.3f, 0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(o, nullptr);
    // The car on its config set: the tests set its fields, which its stock record would write
    // over 1.5 s after the spawn.
    if (auto* stock = o->GetComponent<velmora::NewStockPerformanceData>()) stock->SetEnabled(false);
    car = o->GetComponent<velmora::Car>();
    hub = o->GetComponent<velmora::CarController>();
    body = o->GetComponent<velmora::RigidBody>();
    ASSERT_TRUE(car && hub && body);
    hub->AiInput = true;
    hub->_HandbrakeAxis = 0.0f;
  }
  bool WarnedNoGrip() const { return log->Contains("it has no grip"); }
  void Drive(float throttle, float brake, float steer = 0.0f, float handbrake = 0.0f) {
    hub->_ThrottleAxis = throttle;
    hub->_BrakeAxis = brake;
    hub->_SteerAxis = steer;
    hub->_HandbrakeAxis = handbrake;
  }
  // Full throttle until the speed is reached; the time it took, or -1.
  float AccelerateTo(float kmh, float limit = 20.0f) {
    Drive(1, 0);
    for (float t = 0; t < limit; t += 0.1f) {
      if (car->Speed >= kmh) return t;
      Run(0.1f);
    }
    return -1.0f;
  }
  bool Finite() const {
    for (const auto& w : car->wheels)
      if (!std::isfinite(w->angularVelocity) || !std::isfinite(w->roadForce.x) || !std::isfinite(w->suspension.force))
        return false;
    return std::isfinite(body->velocity().x) && std::isfinite(body->position().y);
  }

  std::unique_ptr<velmora::LogCapture> log;
  velmora::Car* car = nullptr;
  velmora::CarController* hub = nullptr;
  velmora::RigidBody* body = nullptr;
};
