/*
 * Follows a nitrous burst from the key press through lead-in, power rise and end to the refill,
 * and checks which car answers the control and where its base horsepower comes from. AddCar builds
 * a car and asks for its set-up, which the tests let run for 2.6 s before they press. Press plays
 * a key stroke through the shared controls, and the results are read from the car's maxHP, the jar
 * level, the effects, the camera and the HUD flags.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/cars/effects/CarEffects.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/world/hud/GameplayNitrous_Master.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBaseHp = 200.0f;

// Cars without a body keep the speed a test gives them; the keyboard's nitrous action drives.
class CarNitrousTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
    controls->isPC = true;
    camera = GameObject::Create("Camera")->AddComponent<Camera_Master>();
    hud = GameObject::Create("NitrousHUD")->AddComponent<GameplayNitrous_Master>();
  }
  // The speed of 80 km/h is well above the 20 below which a burst ends, so a burst in these tests
  // is not cut short by speed unless a test lowers it.
  Car_Nitrous* AddCar(const char* name, bool player) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<Car_Profile>()->isPlayer = player;
    Car* car = o->AddComponent<Car>();
    car->maxHP = kBaseHp;
    car->Speed = 80.0f;
    o->AddComponent<CarEffects>();
    auto* nitrous = o->AddComponent<Car_Nitrous>();
    nitrous->Setup_Nitrous_ComponentsNow = true;
    return nitrous;
  }
  static Car& CarOf(Car_Nitrous* n) { return *n->gameObject()->GetComponent<Car>(); }
  static CarEffects& EffectsOf(Car_Nitrous* n) { return *n->gameObject()->GetComponent<CarEffects>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(kFrame);
  }
  // One frame pressed and six released: 6/60 = 0.1 s outlasts the 0.05 s release delay, so a
  // second Press counts as a new stroke. A whole Press takes 7 frames.
  void Press() {
    controls->_Nitrous = 1.0f;
    Frames(1);
    controls->_Nitrous = 0.0f;
    Frames(6);  // the release is taken 0.05 s later
  }
  // Seconds until the condition holds, at most limit.
  template <class F>
  float Until(F done, float limit) {
    float t = 0;
    while (!done() && t < limit) {
      Frames(1);
      t += kFrame;
    }
    return t;
  }

  General_Controllers_Master* controls = nullptr;
  Camera_Master* camera = nullptr;
  GameplayNitrous_Master* hud = nullptr;
};

TEST_F(CarNitrousTest, FullBurstLeadsInBoostsFourSecondsAndRefillsInTwenty) {
  Car_Nitrous* n = AddCar("Player", true);
  Run(2.6f);  // set-up, sound object and horsepower read-out
  ASSERT_TRUE(n->isPlayer && n->NitrousAudioSource);
  EXPECT_EQ(n->BaseEngineHorsePower, kBaseHp);
  EXPECT_EQ(n->TotalNewHorsePower, kBaseHp + 100.0f);

  controls->_Nitrous = 1.0f;
  Frames(1);
  controls->_Nitrous = 0.0f;
  EXPECT_TRUE(n->NitrousActive);
  EXPECT_TRUE(hud->isCarNitrousActive);
  EXPECT_EQ(controls->_NitrousIndx, 1);
  Frames(1);
  EXPECT_TRUE(EffectsOf(n).hitBackfire);  // one backfire at the start
  // The added frame accounts for the one already run since the press frame.
  float leadIn = Until([&] { return CarOf(n).maxHP > kBaseHp; }, 2.0f) + kFrame;
  EXPECT_NEAR(leadIn, 0.65f, 2 * kFrame);
  EXPECT_TRUE(EffectsOf(n).keepHitBackfire);
  EXPECT_TRUE(camera->isCameraEffect_OnNitroActive && !camera->isCameraEffect_OnNitroOff);
  auto* sound = n->NitrousAudioSource->GetComponent<AudioSource>();
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FLOAT_EQ(sound->volume, 0.15f);

  Frames(60);
  EXPECT_NEAR(CarOf(n).maxHP, kBaseHp + 25.0f, 0.5f);  // 25 horsepower a second
  // The peak is collected inside the condition on every frame, because the power falls back to the
  // base as soon as the burst is over.
  float peak = 0;
  float burn = Until(
                   [&] {
                     peak = std::max(peak, CarOf(n).maxHP);
                     return !n->NitrousActive;
                   },
                   6.0f) +
               1.0f;
  // The burn includes the 60 frames run before the loop, hence the added second. Four seconds at
  // 25 horsepower a second give the full extra 100.
  EXPECT_NEAR(burn, 4.0f, 3 * kFrame);
  EXPECT_NEAR(peak, kBaseHp + 100.0f, 0.5f);
  Frames(1);
  EXPECT_EQ(CarOf(n).maxHP, kBaseHp);  // the idle step puts the base back
  EXPECT_FALSE(EffectsOf(n).keepHitBackfire);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_TRUE(camera->isCameraEffect_OnNitroOff && !camera->isCameraEffect_OnNitroActive);
  EXPECT_TRUE(hud->ReCalculate_NitrousJarsNow);
  EXPECT_EQ(controls->_NitrousIndx, 0);

  float refill = Until([&] { return n->Nitrous_Jars[0] >= 100.0f; }, 25.0f);
  // An empty jar refills at 5 a second, so 100 takes 20 s.
  EXPECT_NEAR(refill, 20.0f, 0.1f);
}

TEST_F(CarNitrousTest, SecondPressStopsAndAPartialJarRefillsUnlessAtTheStation) {
  Car_Nitrous* n = AddCar("Player", true);
  Run(2.6f);
  Press();
  // Lead-in plus one second of burning is 1.65 s, or 99 frames, 7 of which Press has already used.
  // The jar loses 25 a second, which leaves 75.
  Frames(static_cast<int>((0.65f + 1.0f) * 60) - 7);
  Press();
  EXPECT_FALSE(n->NitrousActive);
  EXPECT_NEAR(n->Nitrous_Jars[0], 75.0f, 1.0f);
  Frames(1);
  EXPECT_EQ(CarOf(n).maxHP, kBaseHp);

  // A part-full jar starts nothing.
  controls->_Nitrous = 1.0f;
  Frames(1);
  controls->_Nitrous = 0.0f;
  EXPECT_FALSE(n->NitrousActive);

  // At the station the level has to stand still exactly, not just rise more slowly.
  n->OnGasStationStop = true;
  float held = n->Nitrous_Jars[0];
  Run(2.0f);
  EXPECT_EQ(n->Nitrous_Jars[0], held);
  n->OnGasStationStop = false;
  float refill = Until([&] { return n->Nitrous_Jars[0] >= 100.0f; }, 10.0f);
  // From a level of about 75 the missing 25 take about 5 s.
  EXPECT_NEAR(refill, (100.0f - held) / 5.0f, 0.1f);
  Press();
  EXPECT_TRUE(n->NitrousActive);
}

TEST_F(CarNitrousTest, BurstEndsBelowTwentyAndOnSwitchOff) {
  struct Case {
    const char* name;
    bool slowDown;
  };
  for (Case c : {Case{"slowing to 19 km/h", true}, Case{"switched off by the race", false}}) {
    SCOPED_TRACE(c.name);
    Car_Nitrous* n = AddCar(c.name, true);
    Run(2.6f);
    Press();
    // With the 7 frames of Press this is about 1.1 s: past the 0.65 s lead-in but well short of
    // the burst's natural end, so only the case's own cause can stop it.
    Frames(60);
    ASSERT_TRUE(n->NitrousActive);
    if (c.slowDown) CarOf(n).Speed = 19.0f;
    else n->SwitchOffNitrous = true;
    Frames(6);
    EXPECT_FALSE(n->NitrousActive);
    EXPECT_FALSE(n->SwitchOffNitrous);
    // The burst ends first and the base power returns in a later idle step, so two more frames are
    // given before it is checked.
    Frames(2);
    EXPECT_EQ(CarOf(n).maxHP, kBaseHp);
    // The car is removed so that the next case's car is the only player's car to take the press.
    Destroy(n->gameObject());
    Frames(1);
  }
}

TEST_F(CarNitrousTest, OnlyThePlayersCarAnswersThePlayersControl) {
  // The AI car comes first, so with a shared control it would take the press.
  Car_Nitrous* ai = AddCar("Opponent", false);
  Car_Nitrous* player = AddCar("Player", true);
  Run(2.6f);
  Press();
  EXPECT_TRUE(player->NitrousActive);
  EXPECT_FALSE(ai->NitrousActive);
  EXPECT_FALSE(ai->isNitrousInputPressed);
  // Two seconds is long enough for the player's power to be rising, while the other car's power
  // and jar have to stay untouched.
  Frames(120);
  EXPECT_GT(CarOf(player).maxHP, kBaseHp);
  EXPECT_EQ(CarOf(ai).maxHP, kBaseHp);
  EXPECT_EQ(ai->Nitrous_Jars[0], 100.0f);
  Press();  // and the player's second press still ends the player's burst
  EXPECT_FALSE(player->NitrousActive);
}

TEST_F(CarNitrousTest, TheBaseIsTheHorsepowerOfTheRecordOfTheCarsRole) {
  // The first two flags set the car's role, the next two say which records it carries.
  struct Case {
    const char* name;
    bool raceCar, driftCar, stock, drift;
    float base;
  };
  // The first two cases carry both records, so the role alone has to pick 300 or 410. Without a
  // record the car's own 200 is the base.
  for (Case c : {Case{"stock record", true, false, true, true, 300}, Case{"drift record", false, true, true, true, 410},
                 Case{"no record", true, false, false, false, kBaseHp}}) {
    SCOPED_TRACE(c.name);
    Car_Nitrous* n = AddCar(c.name, true);
    GameObject* o = n->gameObject();
    auto* profile = o->GetComponent<Car_Profile>();
    profile->isRaceCar = c.raceCar;
    profile->isDriftCar = c.driftCar;
    // The records' own timelines stay off: only their values are read.
    if (c.stock) {
      auto* stock = o->AddComponent<NewStockPerformanceData>();
      stock->SetEnabled(false);
      stock->stockPerformanceProfile.HorsePower = 300;
    }
    if (c.drift) {
      auto* drift = o->AddComponent<DriftingCar_PerformanceData>();
      drift->SetEnabled(false);
      drift->driftPerformanceProfile.HorsePower = 410;
    }
    // Asks for the specs directly, so one frame is enough in place of the timed set-up.
    n->Getting_CarSpecsNow = true;
    Frames(1);
    EXPECT_EQ(n->BaseEngineHorsePower, c.base);
    EXPECT_EQ(n->TotalNewHorsePower, c.base + 100);
    Destroy(o);
    Frames(1);
  }
}

TEST_F(CarNitrousTest, PowerIsLeftAloneUntilTheSpecsAreRead) {
  Car_Nitrous* n = AddCar("Player", true);
  Run(1.0f);  // the role is known, the horsepower not yet
  ASSERT_TRUE(n->isPlayer);
  EXPECT_EQ(CarOf(n).maxHP, kBaseHp);
  // Changed between the two reads: a base taken too early would be 200, and writing it back would
  // wipe out the tuned 320.
  CarOf(n).maxHP = 320.0f;  // a tuning record lands meanwhile
  Run(1.6f);
  EXPECT_EQ(n->BaseEngineHorsePower, 320.0f);
  EXPECT_EQ(CarOf(n).maxHP, 320.0f);
}

}  // namespace
