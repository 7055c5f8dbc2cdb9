#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/world/map/MapNames.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/cars/markers/Markers.h"
#include "game/world/markers/Markers.h"
#include "support/CarOnFlatGroundFixture.h"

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
  // What is under a point of the map, looking down from high above.
  Collider* Under(float x, float z, float from = 300.0f) {
    RaycastHit hit;
    return Physics::Raycast({x, from, z}, {0, -1, 0}, hit, 1000.0f) ? hit.collider : nullptr;
  }
  static bool Has(Collider* c, bool asphalt) {
    if (!c || !c->gameObject()->GetComponent<GroundRef>()) return false;
    return asphalt ? c->gameObject()->GetComponent<AsphaltRef>() != nullptr : c->gameObject()->GetComponent<DirtRef>() != nullptr;
  }
  // The ring highway's lane as its respawn points line it, in order.
  std::vector<glm::vec3> RingLane() {
    std::vector<glm::vec3> lane;
    auto points = engine->FindAll<RespawnPoints_Ref>(true);
    for (RespawnPoints_Ref* p : points) {
      glm::vec3 at = p->transform()->position();
      // The ring's points come first; the next road's first point lies far from the last one.
      if (!lane.empty() && glm::length(at - lane.back()) > 150.0f) break;
      lane.push_back(at);
    }
    return lane;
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
  std::vector<glm::vec3> lane = RingLane();
  ASSERT_GT(lane.size(), 80u) << "the ring is about 10 km";
  std::vector<float> along(lane.size(), 0.0f);
  for (size_t i = 1; i < lane.size(); ++i) along[i] = along[i - 1] + glm::length(lane[i] - lane[i - 1]);
  // Where on the lane a point is: its distance along and its distance off it.
  auto locate = [&](glm::vec3 p, float& s, float& off) {
    off = 1e30f;
    for (size_t i = 0; i + 1 < lane.size(); ++i) {
      glm::vec2 a(lane[i].x, lane[i].z), b(lane[i + 1].x, lane[i + 1].z), q(p.x, p.z);
      float u = std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
      float d = glm::length(q - (a + (b - a) * u));
      if (d < off) {
        off = d;
        s = along[i] + u * (along[i + 1] - along[i]);
      }
    }
  };
  auto pointAt = [&](float s) {
    size_t i = 0;
    while (i + 2 < lane.size() && along[i + 1] < s) ++i;
    float u = std::clamp((s - along[i]) / (along[i + 1] - along[i]), 0.0f, 1.0f);
    return glm::mix(lane[i], lane[i + 1], u);
  };
  // The map's own start puts the player's car on its spot and hands it over; it is then moved to
  // the highway as a respawn would, at rest.
  Run(4.0f);
  ASSERT_TRUE(Gameplay_Master::instance && Gameplay_Master::instance->Player);
  GameObject* player = Gameplay_Master::instance->Player.get();
  car = player->GetComponent<Car>();
  hub = player->GetComponent<CarController>();
  body = player->GetComponent<RigidBody>();
  ASSERT_TRUE(car && hub && body && !body->isKinematic);
  glm::vec3 start = pointAt(100.0f);
  glm::vec3 ahead = pointAt(110.0f) - start;
  body->SetPosition(start + glm::vec3(0, 0.3f, 0));
  body->SetRotation(glm::angleAxis(std::atan2(ahead.x, ahead.z), glm::vec3(0, 1, 0)));
  body->SetVelocity(glm::vec3(0));
  body->SetAngularVelocity(glm::vec3(0));
  hub->AiInput = true;

  const float targetKmh = 90.0f;
  int samples = 0, grounded = 0;
  float worstOff = 0, worstHeight = 0, s = 100, off = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    glm::vec3 p = body->position();
    locate(p, s, off);
    // Pure pursuit of a point 25 m ahead on the lane.
    glm::vec3 target = pointAt(s + 20.0f) - p;
    glm::vec3 fwd = car->transform()->forward();
    float angle = std::atan2(fwd.x * target.z - fwd.z * target.x, fwd.x * target.x + fwd.z * target.z);
    float steer = std::clamp(-angle * 8.0f, -1.0f, 1.0f);
    float error = targetKmh - car->Speed;
    Drive(std::clamp(error * 0.1f, 0.0f, 1.0f), std::clamp(-error * 0.05f, 0.0f, 1.0f), steer);
    engine->Step(1 / 60.f);
    ASSERT_TRUE(Finite()) << "at frame " << frame;
    if (frame < 120 || frame % 30) continue;
    ++samples;
    worstOff = std::max(worstOff, off);
    worstHeight = std::max(worstHeight, std::abs(body->position().y - pointAt(s).y));
    bool onAsphalt = std::all_of(car->wheels.begin(), car->wheels.end(),
                                 [](const auto& w) { return w->onGround && Has(w->hit.collider.get(), true); });
    grounded += onAsphalt;
  }
  EXPECT_EQ(grounded, samples) << "every wheel on the asphalt at every sample";
  EXPECT_LT(worstOff, 2.0f) << "the lane is 3.5 m from the centre line of a 14 m road";
  EXPECT_LT(worstHeight, 1.5f);
  locate(body->position(), s, off);
  EXPECT_GT(s - 100.0f, 1250.0f) << "90 km/h for most of a minute";
  EXPECT_LT(s - 100.0f, 1550.0f);
  EXPECT_LT(off, 2.0f);
  EXPECT_GT(car->Speed, 70.0f);
}

}  // namespace
