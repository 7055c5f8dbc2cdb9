/*
 * Runs the flame, spark, needle and spoiler code on a car assembled by hand instead of the
 * packaged one. MakeCar builds the object tree and leaves its components in the fixture, and the
 * flame and spark tests then take one engine step before reading anything, because the particle
 * systems are looked at only after it. From there, flags set on the car, the effects or the
 * controller are turned by further steps into particle counts and angles. Scrapes and needles are
 * driven by calling their methods directly, so real collisions play no part in them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/cars/effects/CarEffects.h"
#include "game/cars/effects/Car_ActiveSpoiler.h"
#include "game/cars/effects/ExhaustsFlamePosition.h"
#include "game/cars/effects/Rotatable.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// A car without a body (it keeps what a test sets) and with the packaged flame and spark effects.
class CarEffectsTest : public EngineFixture {
 protected:
  // Sets both particle paths before returning, so they are in place by the first step. Zero
  // exhausts is a valid request: the spark, needle and spoiler tests use it.
  GameObject* MakeCar(int exhausts) {
    GameObject* o = GameObject::Create("Car");
    car = o->AddComponent<Car>();
    nitrous = o->AddComponent<Car_Nitrous>();
    for (int i = 0; i < exhausts; ++i) {
      GameObject* e = GameObject::Create("Exhaust");
      e->transform()->SetParent(o->transform(), false);
      // Index 0 sits at x = -0.4 and any later one at 0.4, so a third exhaust would land on the
      // second. The negative z puts them behind the car's origin, which is why the flames are
      // expected to face -z.
      e->transform()->SetLocalPosition(glm::vec3(i ? 0.4f : -0.4f, 0.3f, -2.2f));
      e->AddComponent<ExhaustsFlamePosition>();
    }
    effects = o->AddComponent<CarEffects>();
    effects->sparkParticle.path = "Cars/Effects/Sparks";
    effects->backFireParticle.path = "Cars/Effects/BackfireFlame";
    return o;
  }
  // Sums the live particles over all exhausts, so it tells lit from unlit but not which exhaust
  // fired.
  int FlameSprites() const {
    int n = 0;
    for (const auto& f : effects->exhaustBackfire) n += f->particleCount();
    return n;
  }

  Car* car = nullptr;
  Car_Nitrous* nitrous = nullptr;
  CarEffects* effects = nullptr;
};

TEST_F(CarEffectsTest, EachExhaustGetsAFlameFacingOutOfItAndNitrousIsToldOnce) {
  MakeCar(2);
  engine->Step(1.0f / 60.0f);
  ASSERT_EQ(effects->exhaustBackfire.size(), 2u);
  EXPECT_TRUE(nitrous->Setup_Nitrous_ComponentsNow);  // raised after nitrous ran this frame
  EXPECT_FALSE(effects->CreateExhaustsBackfirePositionsNow);
  const Transform* flame = effects->exhaustBackfire[0]->transform();
  const Transform* marker = effects->ExhaustsFlamePositions[0]->transform();
  EXPECT_NEAR(glm::distance(flame->position(), marker->position()), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(flame->forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f);  // out of the back
  // Making the flames must emit nothing by itself, or a positive count could not stand for a
  // backfire in the next test.
  EXPECT_EQ(FlameSprites(), 0);
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(nitrous->Setup_Nitrous_ComponentsNow);  // taken, and not asked again

  // A car without exhausts shows no flames and keeps asking.
  GameObject* bare = GameObject::Create("Bare");
  bare->AddComponent<Car>();
  auto* plain = bare->AddComponent<CarEffects>();
  engine->Step(1.0f / 60.0f);
  EXPECT_TRUE(plain->exhaustBackfire.empty());
  EXPECT_TRUE(plain->CreateExhaustsBackfirePositionsNow);
}

TEST_F(CarEffectsTest, ABackfireOrNitrousLightsAnExhaust) {
  MakeCar(2);
  engine->Step(1.0f / 60.0f);
  car->engine = std::make_unique<CarEngine>();
  struct Case {
    const char* name;
    bool backfire, hit, keep;
    bool flames;
  };
  // Each trigger is tried alone, after a row with none, so a flame can be traced to one cause.
  for (Case c : {Case{"nothing", false, false, false, false}, Case{"engine backfire", true, false, false, true},
                 Case{"nitrous start", false, true, false, true}, Case{"nitrous burning", false, false, true, true}}) {
    SCOPED_TRACE(c.name);
    // Particles from the row before could outlive a single 1/60 s step and make the count positive
    // for the wrong reason.
    for (const auto& f : effects->exhaustBackfire) f->Clear();
    car->SetBackfire(c.backfire);
    effects->hitBackfire = c.hit;
    effects->keepHitBackfire = c.keep;
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(FlameSprites() > 0, c.flames);
    // The hit flag is used up by one step, whereas keepHitBackfire is written anew by each row.
    EXPECT_FALSE(effects->hitBackfire);
  }
  car->SetBackfire(false);
  effects->keepHitBackfire = false;
}

TEST_F(CarEffectsTest, AScrapeThrowsSparksFromItsFirstContact) {
  MakeCar(0);
  engine->Step(1.0f / 60.0f);
  ParticleSystem* sparks = effects->sparks.get();
  ASSERT_NE(sparks, nullptr);
  Collision slow;
  // A touch at 0.005 must stay under the spark threshold, which these two collisions place
  // somewhere between 0.005 and 8.
  slow.relativeVelocity = glm::vec3(0.005f, 0, 0);
  slow.contacts.push_back(ContactPoint{});
  effects->OnCollisionEnter(slow);
  EXPECT_EQ(sparks->particleCount(), 0);
  Collision scrape;
  scrape.relativeVelocity = glm::vec3(0, 0, 8);
  ContactPoint first, second;
  first.point = glm::vec3(1.0f, 0.6f, 1.5f);
  first.normal = glm::vec3(-1, 0, 0);
  // The second contact is far off, so a position averaged over both, (-1, 0.3, 0.75), would fail
  // the check against the first.
  second.point = glm::vec3(-3, 0, 0);
  scrape.contacts = {first, second};
  effects->OnCollisionStay(scrape);
  EXPECT_GT(sparks->particleCount(), 0);
  EXPECT_NEAR(glm::distance(sparks->transform()->position(), first.point), 0.0f, 1e-5f);
  // The relative velocity (0, 0, 8) normalises to (0, 0, 1), so the sparks are aimed along the
  // motion and not along the contact normal (-1, 0, 0).
  EXPECT_NEAR(glm::dot(sparks->transform()->forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
}

TEST_F(CarEffectsTest, RotatablesTurnByTheirKindsTable) {
  MakeCar(0);
  struct Case {
    Rotatable::RotationType type;
    float range, minAngle, maxAngle, input, angle;
  };
  using T = Rotatable::RotationType;
  // Steering turns against its input by half the range: -(-1) * 60 / 2 = 30, whatever the angle
  // limits. The other kinds map input / range onto the limits: 4000 / 8000 * 270 = 135, and 0.75 /
  // 1.5 gives the middle of -90 to 90, which is 0. An input of 9000 is past the range and stops at
  // 270.
  for (Case c : {Case{T::Steering, 60, 0, 180, -1, 30}, Case{T::Steering, 60, 0, 180, 0, 0},
                 Case{T::Steering, 60, 0, 180, 1, -30}, Case{T::RPM, 8000, 0, 270, 4000, 135},
                 Case{T::RPM, 8000, 0, 270, 9000, 270}, Case{T::Boost, 1.5f, -90, 90, 0.75f, 0}}) {
    Rotatable r;
    r.type = c.type;
    r.range = c.range;
    r.minAngle = c.minAngle;
    r.maxAngle = c.maxAngle;
    // Only the field of the row's own kind is filled, so reading the wrong one gives 0 instead of
    // a value that might pass.
    car->steer = c.type == T::Steering ? c.input : 0.0f;
    car->rpm = c.type == T::RPM ? c.input : 0.0f;
    // Boost skips Input and hands its value straight to Angle, so that row covers the mapping
    // alone.
    const float input = c.type == T::Boost ? c.input : r.Input(*car);
    EXPECT_NEAR(r.Angle(input), c.angle, 1e-4f) << static_cast<int>(c.type) << " at " << c.input;
  }
  // A needle turns about its axis from where it rests.
  GameObject* needle = GameObject::Create("Needle");
  needle->transform()->SetLocalRotation(Transform::Euler({0, 0, 10}));
  Rotatable r;
  r.transform = needle;
  r.type = T::RPM;
  r.axis = Rotatable::RotationAxis::Forward;
  r.range = 8000;
  r.maxAngle = 270;
  // Stamp has to follow the assignment of the transform and come before Step, as it records the
  // resting 10 degrees. Step then adds 4000 / 8000 * 270 = 135, which gives 145.
  r.Stamp();
  car->rpm = 4000;
  r.Step(*car, 1.0f / 60.0f);
  EXPECT_NEAR(needle->transform()->localEulerAngles().z, 145.0f, 1e-3f);
}

TEST_F(CarEffectsTest, TheSpoilerRisesAboveAHundredAndFoldsBelow) {
  GameObject* o = MakeCar(0);
  auto* hub = o->AddComponent<CarController>();
  hub->disableInput = true;
  GameObject* wing = GameObject::Create("Spoiler");
  wing->transform()->SetParent(o->transform(), false);
  auto* spoiler = o->AddComponent<Car_ActiveSpoiler>();
  spoiler->Spoiler = wing;
  spoiler->SpoilerAngle = 20;
  hub->Speed = 120;
  for (int i = 0; i < 230; ++i) engine->Step(1.0f / 60.0f);
  // Each step closes about 1% of the gap that is left. 0.99^230 is about 0.099, so the wing
  // reaches 20 * 0.901, or about 18, and the next check pins that number.
  EXPECT_NEAR(spoiler->CurrentSpoilerAngle, 20.0f * (1.0f - std::pow(0.99f, 230.0f)), 0.3f);
  EXPECT_NEAR(spoiler->CurrentSpoilerAngle, 18.0f, 0.3f);
  EXPECT_NEAR(wing->transform()->localEulerAngles().x, spoiler->CurrentSpoilerAngle, 1e-3f);
  hub->Speed = 90;
  const float raised = spoiler->CurrentSpoilerAngle;
  for (int i = 0; i < 60; ++i) engine->Step(1.0f / 60.0f);
  // At the same 1% per step, 60 steps would leave 0.99^60, about 0.55 of the raised angle, just
  // inside the 0.6 allowed.
  EXPECT_LT(spoiler->CurrentSpoilerAngle, raised * 0.6f);
}

}  // namespace
