/*
 * Drives a full car over marked ground and checks what its visual effects make of speed, surface
 * and pedals: dirt and its drag, tyre radius, exhaust pops, whooshes and burnout smoke. SpawnOn
 * comes first, since it prepares the ground, the shared effects object and the vfx pointer. Tests
 * that loop destroy their car and step once before the next round. Amounts that build up are
 * compared with a rate times a duration, with a tolerance of a few increments at most.
 */
#include <gtest/gtest.h>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/cars/effects/Car_VisualEffects_Handler.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/world/traffic/AiTraffic_CarManager.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

class CarVisualEffectsHandlerTest : public CarOnFlatGroundFixture {
 protected:
  // Can be called again within a test: the effects object is made once, and old markers are
  // removed so the ground carries just the one asked for. The short step lies between that swap
  // and the spawn, so the new car does not start on the former surface.
  void SpawnOn(const char* ground) {
    if (!effects) effects = Instantiate(Resources::Load("Cars/Effects/CarEffect_Master"))->GetComponent<CarEffect_Master>();
    GameObject* g = engine->FindByPath("Ground");
    for (const char* marker : {"AsphaltRef", "DirtRef"})
      if (Component* c = g->GetComponentByName(marker)) Destroy(c);
    g->AddComponent(ground);
    engine->Step(0.01f);
    Spawn();
    vfx = car->gameObject()->GetComponent<Car_VisualEffects_Handler>();
    ASSERT_NE(vfx, nullptr);
  }
  // Looks at the first material of the first renderer found under the part, which must exist on
  // the car.
  float DirtOn(const char* part) const {
    auto* r = car->transform()->Find(part)->gameObject()->GetComponentInChildren<MeshRenderer>(true);
    return r->materials()[0]->GetFloat("_Dirt_Strength");
  }
  // Throttle held at about the speed asked for.
  void Cruise(float kmh, float seconds, float fps = 60.0f) {
    // The throttle is chosen anew each step, 0.6 below the target and none at or above it, so the
    // speed hovers there. The step count follows the frame rate: 3 s is about 180 steps at 60 fps
    // and 90 at 30.
    for (float t = 0; t < seconds; t += 1.0f / fps) {
      Drive(car->Speed < kmh ? 0.6f : 0.0f, 0);
      engine->Step(1.0f / fps);
    }
  }

  CarEffect_Master* effects = nullptr;
  Car_VisualEffects_Handler* vfx = nullptr;
};

TEST_F(CarVisualEffectsHandlerTest, DirtBuildsOffTheRoadAndWearsOnItAtOneRateAtAnyFrameRate) {
  float dirt[2] = {0, 0};
  int i = 0;
  for (float fps : {60.0f, 30.0f}) {
    SCOPED_TRACE(testing::Message() << fps << " fps");
    SpawnOn("DirtRef");
    Run(1.0f);
    ASSERT_GT(AccelerateTo(30.0f), 0.0f);
    Cruise(40, 3.0f, fps);
    dirt[i++] = vfx->DirtValue;
    // 3 / 0.38 is about 7.9 increments, or 0.395. The tolerance is a little over one increment, so
    // settling and speeding up beforehand must add next to nothing.
    EXPECT_NEAR(vfx->DirtValue, 3.0f / 0.38f * 0.05f, 0.06f);  // 0.05 every 0.38 s
    // The body shows half of the dirt value and the wheels a quarter.
    EXPECT_FLOAT_EQ(DirtOn("Visual"), vfx->DirtValue * 0.5f);
    EXPECT_FLOAT_EQ(DirtOn("WheelFL/Model"), vfx->DirtValue * 0.25f);
    EXPECT_EQ(vfx->Active_Dirt_Drag, 0.125f);
    EXPECT_EQ(body->drag, 0.125f);
    Destroy(car->gameObject());
    engine->Step(0.01f);
  }
  // One increment of 0.05 plus rounding: the two frame rates may differ in whether the last one
  // fell inside the run.
  EXPECT_NEAR(dirt[0], dirt[1], 0.051f);

  SpawnOn("AsphaltRef");
  vfx->DirtValue = 1.0f;
  Run(1.0f);
  ASSERT_GT(AccelerateTo(30.0f), 0.0f);
  // Read after the car is up to speed, so dirt worn off on the way does not count. The 3 s then
  // take off about 4.8 * 0.025 = 0.12.
  const float before = vfx->DirtValue;
  Cruise(40, 3.0f);
  EXPECT_NEAR(before - vfx->DirtValue, 3.0f / 0.62f * 0.025f, 0.03f);  // 0.025 every 0.62 s
}

TEST_F(CarVisualEffectsHandlerTest, TyresSitLowerOnDirtThanOnAsphalt) {
  struct Case {
    const char* ground;
    float share;
  };
  for (Case c : {Case{"AsphaltRef", 0.975f}, Case{"DirtRef", 0.85f}}) {
    SCOPED_TRACE(c.ground);
    SpawnOn(c.ground);
    auto* stock = car->gameObject()->GetComponent<NewStockPerformanceData>();  // the packaged car's, switched off
    // Front and rear differ so that a swap would show: on dirt they become 0.33 * 0.85 = 0.2805
    // and 0.34 * 0.85 = 0.289.
    stock->stockPerformanceProfile.FrontWheelsRadius = 0.33f;
    stock->stockPerformanceProfile.RearWheelsRadius = 0.34f;
    Run(1.0f);
    ASSERT_GT(AccelerateTo(25.0f), 0.0f);
    EXPECT_FLOAT_EQ(car->wheelsFront.radius, 0.33f * c.share);
    EXPECT_FLOAT_EQ(car->wheelsRear.radius, 0.34f * c.share);
    Destroy(car->gameObject());
    engine->Step(0.01f);
  }
}

TEST_F(CarVisualEffectsHandlerTest, LiftingOffAfterRevvingAtAStandstillPopsTheExhaust) {
  SpawnOn("AsphaltRef");
  Run(1.0f);
  int pops = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    // A fixed seed per round makes the twenty draws repeat on every run, so the bounds on the pop
    // count cannot fail by chance.
    Random::InitState(seed);
    Drive(1, 1);  // revving, held on the brake
    engine->Step(1.0f / 60.0f);
    // Throttle against the brake arms the backfire; lifting off in the next step decides whether
    // it pops.
    ASSERT_TRUE(vfx->prepareNewBackfire);
    Drive(0, 1);
    engine->Step(1.0f / 60.0f);
    // Index 0 means no pop and any other value means one, so the check holds whatever the seed
    // brings.
    EXPECT_EQ(car->Backfire(), vfx->newBackfireIndx != 0) << "seed " << seed;
    pops += car->Backfire();
    // Cleared so that a pop is not counted again in the next round.
    car->SetBackfire(false);
  }
  EXPECT_GT(pops, 0);  // both outcomes come up
  EXPECT_LT(pops, 20);
}

TEST_F(CarVisualEffectsHandlerTest, PassingTrafficWhooshesFromAHundred) {
  SpawnOn("AsphaltRef");
  GameObject* traffic = GameObject::Create("TrafficCar");
  traffic->AddComponent<AiTraffic_CarManager>();
  auto* box = traffic->AddComponent<BoxCollider>();
  Run(0.1f);
  car->SetEnabled(false);  // keeps the speed given
  // 99 has to come first: no step runs between the two, so a flag raised by 100 would still stand.
  for (float speed : {99.0f, 100.0f}) {
    SCOPED_TRACE(speed);
    car->Speed = speed;
    vfx->OnTriggerEnter(box);
    EXPECT_EQ(vfx->newWhooshing, speed >= 100.0f);
  }
  // The step turns the raised flag into a TempWhoosh child, which is gone 1.1 s later along with
  // the flag.
  engine->Step(1.0f / 60.0f);
  Transform* whoosh = car->transform()->Find("TempWhoosh");
  ASSERT_NE(whoosh, nullptr);
  Run(1.1f);
  EXPECT_EQ(car->transform()->Find("TempWhoosh"), nullptr);
  EXPECT_FALSE(vfx->newWhooshing);
}

TEST_F(CarVisualEffectsHandlerTest, BurnoutsThickenTheSmokeOnAsphalt) {
  SpawnOn("AsphaltRef");
  Run(1.0f);
  ASSERT_GT(AccelerateTo(70.0f), 0.0f);
  Drive(0, 0, 0.8f, 1);
  Run(0.3f);
  car->gameObject()->GetComponent<Car_LaunchController>()->isBurnout = true;
  Run(1.0f);
  // One second is 60 steps of 0.001, so 0.06 with three steps of slack; the smoke's fade distance
  // is then about 0.135 + 0.06 = 0.195.
  EXPECT_NEAR(vfx->smokeDesity, 60 * 0.001f, 0.003f);
  for (const auto& w : car->wheels)
    if (ParticleSystem* smoke = w->smoke_VFX.get())
      EXPECT_FLOAT_EQ(smoke->GetFloat("Soft Particle Fade Distance"), 0.135f + vfx->smokeDesity);
  car->gameObject()->GetComponent<Car_LaunchController>()->isBurnout = false;
  Run(3.0f);
  // An exact zero: the density must stop there and not drop below or level off just above.
  EXPECT_EQ(vfx->smokeDesity, 0.0f);
}

// Flashing by a road traffic car a lane over: the car meets the volume beside it and whooshes;
// slower, it does not.
TEST_F(CarVisualEffectsHandlerTest, DrivingPastARoadTrafficCarWhooshesFromAHundred) {
  for (float kmh : {80.0f, 120.0f}) {
    SCOPED_TRACE(kmh);
    SpawnOn("AsphaltRef");
    Run(1.0f);
    const glm::vec3 at = car->transform()->position();
    Instantiate(Resources::Load("Cars/OtherCars/Traffic/Arvik/Pell"), at + glm::vec3(3.5f, 0, 8), glm::quat(1, 0, 0, 0));
    // Given directly in m/s, 120 km/h being 33.3 and 80 being 22.2. The 8 m to the traffic car
    // take about 0.24 s and 0.36 s, well within the 90 frames.
    car->gameObject()->GetComponent<RigidBody>()->SetVelocity(car->transform()->forward() * (kmh / 3.6f));
    bool whooshed = false;
    for (int f = 0; f < 90 && !whooshed; ++f) {
      engine->Step(1.0f / 60.0f);
      // Looked for after each step because the child is short-lived; a single look at the end
      // could miss it.
      whooshed = car->transform()->Find("TempWhoosh") != nullptr;
    }
    EXPECT_EQ(whooshed, kmh >= 100.0f);
    // The traffic car's pointer was not kept, so it is found by name. Ground and effects stay for
    // the next round.
    for (GameObject* r : engine->RootObjects())
      if (r->name == "Traffic_Pell" || r == car->gameObject()) Destroy(r);
    engine->Step(1.0f / 60.0f);
  }
}

}  // namespace
