#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "game/cars/physics/CarMath.h"
#include "game/demo/CircuitGenerator.h"
#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/template/BrakeZone.h"
#include "game/racing/template/BrakeZonesManager.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_New_Brakes.h"
#include "game/racing/ai/Ai_Profile.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "tests/support/CarOnFlatGroundFixture.h"

// The demo's stadium circuit (160 m straights, 70 m bends, 12 m wide) with its centre line as a
// closed race line, and AI cars started on it as the race grid starts them: root enabled, the
// follower handed over and the set-up asked for, held on the handbrake until the release.
class AiCircuitFixture : public CarOnFlatGroundFixture {
 protected:
  void SetUp() override {
    flatGround = false;
    CarOnFlatGroundFixture::SetUp();
    for (const char* part : {"CircuitRoad", "CircuitGround"}) {
      auto* o = velmora::GameObject::Create(part);
      auto* mesh = o->AddComponent<velmora::ProceduralMesh>();
      mesh->generator = part;
      mesh->Awake();
      o->AddComponent<velmora::MeshCollider>()->SetMaterial({part == std::string("CircuitRoad") ? "asphalt" : "grass"});
    }
    std::vector<glm::vec3> points;
    for (float s = 0; s < layout.length() - 2.5f; s += 5.0f) points.push_back(layout.Point(s));
    line = velmora::GameObject::Create("Line")->AddComponent<velmora::Spline>();
    line->SetPoints(points, true);
    // Corners every 40 m round both bends, each with its brake zone across the road.
    auto* race = velmora::GameObject::Create("Race");
    const float bend = velmora::kPi * layout.radius;
    for (float start : {layout.straight, 2 * layout.straight + bend})
      for (float at = 20; at < bend; at += 40) {
        const float s = start + at;
        auto* corner = velmora::GameObject::Create("Corner");
        corner->transform()->SetParent(race->transform(), false);
        const glm::vec3 h = layout.Heading(s);
        corner->transform()->SetPositionAndRotation(layout.Point(s),
                                                    glm::angleAxis(std::atan2(h.x, h.z), glm::vec3(0, 1, 0)));
        auto* zone = velmora::GameObject::Create("CriticalPoint");
        zone->transform()->SetParent(corner->transform(), false);
        zone->SetLayer(velmora::Layers::NameToLayer("Triggers"));
        auto* box = zone->AddComponent<velmora::BoxCollider>();
        box->SetTrigger(true);
        box->SetCenter({0, 3, 0});
        box->SetSize({layout.width + 4, 6, 4});
        zone->AddComponent<velmora::BrakeZone>()->MinSpeed = 85;
        auto* m = corner->AddComponent<velmora::BrakeZonesManager>();
        m->MinSpeed = 85;
        m->Sharpness = 0.4f;
        m->Radius = layout.radius;
      }
    race->AddComponent<velmora::RacingSetupManager>();
    Run(0.05f);
  }

  struct Driver {
    velmora::GameObject* car;
    velmora::Ai_AutoDrive_I* driver;
    velmora::SplineController* follower;
  };
  // An AI car at a distance along the lap and across the line (right positive), its follower lead m ahead.
  Driver StartCar(float s, float across = 0, float lead = 20,
                  const char* path = "Cars/OtherCars/Original-Ai/Velmora/Sandstorm") {
    const glm::vec3 h = layout.Heading(s), right(h.z, 0, -h.x);
    velmora::GameObject* o = velmora::Instantiate(velmora::Resources::Load(path),
                                                  layout.Point(s) + right * -across + glm::vec3(0, 0.3f, 0),
                                                  glm::angleAxis(std::atan2(h.x, h.z), glm::vec3(0, 1, 0)));
    EXPECT_NE(o, nullptr);
    auto* follow = velmora::GameObject::Create("Follower")->AddComponent<velmora::SplineController>();
    follow->spline = line;
    follow->position = s + lead;
    follow->offsetRadius = across;
    follow->offsetAngle = -90;
    follow->Place();
    auto* ai = o->GetComponentInChildren<velmora::Ai_AutoDrive_I>(true);
    ai->splineController = follow;
    ai->Setup = true;
    auto* hub = o->GetComponent<velmora::CarController>();
    hub->AiInput = true;
    hub->_HandbrakeAxis = 1;
    hub->_ThrottleAxis = 1;
    o->GetComponentInChildren<velmora::Ai_Profile>(true)->SetEnabled(true);
    o->GetComponentInChildren<velmora::Ai_Steering_Handler>(true)->SetEnabled(true);
    return {o, ai, follow};
  }
  static void Release(const Driver& d) { d.car->GetComponent<velmora::CarController>()->_HandbrakeAxis = 0; }

  // Signed distance from the centre line (right of travel positive) and distance along it.
  void Locate(const glm::vec3& p, float& s, float& across) const {
    s = line->NearestDistance(p);
    const glm::vec3 at = line->Point(s), t = line->Tangent(s);
    const glm::vec3 d = p - at;
    across = d.x * t.z - d.z * t.x;
  }

  velmora::CircuitGenerator::Layout layout;
  velmora::Spline* line = nullptr;
};
