/*
 * Checks how the collider under a car decides each wheel's ground index and slip limits, and how
 * that index picks the skidmark store and smoke for a sliding wheel. The parameterised test varies
 * the ground marker and the driver, then compares the flags on two components with the values on
 * the wheels. The second fixture loads the complete effects object, spawns on asphalt and makes
 * the car slide, reading marks and smoke from the shared stores. In both, the effects object and
 * the marker are in place before the car is spawned.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Documents.h"
#include "engine/render/ParticleSystem.h"
#include "game/cars/effects/Car_GroundVFXManager.h"
#include "game/cars/effects/Skidmarks.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/markers/Markers.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

// One ground and driver with the state expected of them. Index 0 goes with asphalt, 1 with dirt
// and -1 with neither, in which case both flags are false and the slip limit is 0.
struct GroundCase {
  const char* name;
  const char* marker;  // null: unmarked ground
  bool player;
  bool asphalt, dirt;
  int groundIndx;
  float minSlip;
};

class CarGroundVFXManagerTest : public CarOnFlatGroundFixture, public testing::WithParamInterface<GroundCase> {};

TEST_P(CarGroundVFXManagerTest, WheelsTakeTheirGroundFromTheColliderTheyStandOn) {
  const GroundCase& c = GetParam();
  GameObject::Create("Effects")->AddComponent<CarEffect_Master>();
  GameObject* ground = engine->FindByPath("Ground");
  if (c.marker) ground->AddComponent(c.marker);
  Spawn();
  auto* profile = car->gameObject()->GetComponent<Car_Profile>();
  // The two owner flags are set as opposites before the second of running in which the wheels take
  // their ground.
  profile->isPlayer = c.player;
  profile->isAi = !c.player;
  auto* vfx = car->gameObject()->GetComponent<Car_GroundVFXManager>();
  auto* handler = car->gameObject()->GetComponent<Car_Handler>();
  ASSERT_TRUE(vfx && handler);
  Run(1.0f);
  EXPECT_EQ(vfx->isAsphalt, c.asphalt);
  EXPECT_EQ(vfx->isDirt, c.dirt);
  EXPECT_EQ(handler->isCarOnAsphalt, c.asphalt);
  EXPECT_EQ(handler->isCarOnDirt, c.dirt);
  for (const auto& w : car->wheels) {
    EXPECT_EQ(w->groundIndx, c.groundIndx);
    // Both 0 and 1 are real surfaces, so the test for a street surface is >= 0 and not a plain
    // truth check.
    EXPECT_EQ(w->StreetSurface, c.groundIndx >= 0);
    EXPECT_FLOAT_EQ(w->minSlip, c.minSlip);
    EXPECT_FLOAT_EQ(w->minAbs_slipRatio, c.minSlip);
  }
}

// The last row stands on the same marker as the first and differs only in its driver, so it shows
// that an opponent's wheels stay at -1 even on marked ground.
INSTANTIATE_TEST_SUITE_P(
    Grounds, CarGroundVFXManagerTest,
    testing::Values(GroundCase{"PlayerOnAsphalt", "AsphaltRef", true, true, false, 0, 0.4f},
                    GroundCase{"PlayerOnDirt", "DirtRef", true, false, true, 1, 0.0055f},
                    GroundCase{"PlayerOnUnmarkedGround", nullptr, true, false, false, -1, 0.0f},
                    GroundCase{"OpponentOnAsphalt", "AsphaltRef", false, false, false, -1, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class GroundEffectsTest : public CarOnFlatGroundFixture {
 protected:
  // The closing second lets the car settle and its wheels find the asphalt before a test makes it
  // slide.
  void SetUpEffects() {
    effects = Instantiate(Resources::Load("Cars/Effects/CarEffect_Master"))->GetComponent<CarEffect_Master>();
    ASSERT_NE(effects, nullptr);
    engine->FindByPath("Ground")->AddComponent<AsphaltRef>();
    Spawn();
    Run(1.0f);
  }
  // Store 0 belongs to asphalt, the same number the wheels carry as groundIndx; store 1 must stay
  // empty while the car slides here.
  Skidmarks& Asphalt() const { return *effects->skidmarks[0]; }
  CarEffect_Master* effects = nullptr;
};

TEST_F(GroundEffectsTest, ASlidingCarLaysMarksAndSmokesOnItsGround) {
  SetUpEffects();
  ASSERT_EQ(effects->skidmarks.size(), 2u);
  // Settling must lay no marks, so the ones counted later come from driving and sliding.
  EXPECT_EQ(Asphalt().numMarks, 0);
  ASSERT_GT(AccelerateTo(70.0f), 0.0f);
  Drive(0, 0, 0.8f, 1);
  Run(1.0f);
  EXPECT_GT(Asphalt().numMarks, 20);
  EXPECT_EQ(effects->skidmarks[1]->numMarks, 0);
  int smoking = 0;
  for (const auto& w : car->wheels) {
    EXPECT_EQ(w->skid.get(), &Asphalt());
    // A wheel may have no smoke and is then skipped; the count after the loop still requires at
    // least one that smokes.
    if (auto* smoke = w->smoke_VFX.get()) {
      EXPECT_EQ(smoke->rate, effects->ParticleSystems[0]->GetComponent<ParticleSystem>()->rate);
      smoking += smoke->particleCount() > 0;
    }
  }
  EXPECT_GT(smoking, 0);
}

// Coming back onto asphalt ends the wheel's strip; the marks every car left on it stay.
TEST_F(GroundEffectsTest, AWheelChangingGroundKeepsTheMarksAlreadyLaid) {
  SetUpEffects();
  ASSERT_GT(AccelerateTo(70.0f), 0.0f);
  Drive(0, 0, 0.8f, 1);
  Run(0.5f);
  const int laid = Asphalt().numMarks;
  ASSERT_GT(laid, 0);
  CarWheel& wheel = *car->wheels[2];
  // A Ref compares equal to null once its object is destroyed, which the last check of this test
  // relies on.
  Ref<GameObject> oldSmoke = wheel.smoke_VFXObj;
  wheel.groundIndx = 1;  // as if it had been on dirt
  wheel.lastSkid = 7;
  Drive(0, 0);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(wheel.groundIndx, 0);
  EXPECT_GE(Asphalt().numMarks, laid);
  ASSERT_NE(oldSmoke, nullptr);
  // The wheel takes new smoke at once, while the old object is still alive after this step and is
  // gone 2.6 s later.
  EXPECT_NE(wheel.smoke_VFXObj.get(), oldSmoke.get());
  Run(2.6f);
  EXPECT_EQ(oldSmoke, nullptr);
}

}  // namespace
