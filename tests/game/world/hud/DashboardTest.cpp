/*
 * Checks the driving HUD: rev bands, gear and speed labels, nitrous jars and the fuel gauge. The
 * pure rules are static functions, run over tables of inputs without an engine. The gauge tests
 * build the components in code, set a request flag, run some frames and read fills and colours
 * back. Colours come from a GameThemes_Master, and the jars from the car that Gameplay_Master
 * holds as its Player.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/world/hud/GameplayNitrous_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

using Band = Gameplay_HUD_Master::RpmBand;
using Dashboard = EngineFixture;

// The lower limits don't scale with maxRpm: 5000 of 5500 is still Mid, though the same share of
// 8000 would be High. Near maxRpm the Idle window depends on speed. At 10 and above, 95 under the
// maximum is Idle and 101 under is High; at 0 to 9 the window is much narrower, with 3 under Idle
// and 6 under High.
TEST(DashboardBands, RpmBandsUseFixedLimitsAndTheLimiterWindow) {
  struct Case {
    float rpm, maxRpm;
    int speed;
    Band band;
  };
  const Case cases[] = {
      {2857.1f, 8000, 0, Band::Low},      {2857.1428f, 8000, 0, Band::Mid},  {5714.2f, 8000, 50, Band::Mid},
      {5714.2856f, 8000, 50, Band::High}, {7997, 8000, 0, Band::Idle},       {7994, 8000, 9, Band::High},
      {7997, 8000, 10, Band::Idle},       {7905, 8000, 10, Band::Idle},      {7899, 8000, 10, Band::High},
      {6000, 6000, 120, Band::Idle},      {5000, 5500, 0, Band::Mid},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Gameplay_HUD_Master::BandOf(c.rpm, c.maxRpm, c.speed), c.band) << c.rpm << " at " << c.speed;
}

TEST(DashboardLabels, GearsAndSpeedRead) {
  EXPECT_EQ(Gameplay_HUD_Master::GearText(-1), "R");
  EXPECT_EQ(Gameplay_HUD_Master::GearText(0), "N");
  EXPECT_EQ(Gameplay_HUD_Master::GearText(1), "1");
  EXPECT_EQ(Gameplay_HUD_Master::GearText(13), "13");
  EXPECT_EQ(Gameplay_HUD_Master::SpeedText(0.0f), "000");
  EXPECT_EQ(Gameplay_HUD_Master::SpeedText(99.6f), "100");
  EXPECT_EQ(Gameplay_HUD_Master::SpeedText(312.2f), "312");
  // 100 divided by the mile factor rounds to 62, and the zero keeps the label three digits wide.
  EXPECT_EQ(Gameplay_HUD_Master::SpeedText(100.0f / Gameplay_HUD_Master::kMileFactor), "062");
}

// After a burst the jars pour towards the top; a first pair that overflows pours again on the
// next frame, and a pass that can change nothing ends the request.
TEST(NitrousPour, JarsPourTowardsTheTop) {
  struct Case {
    std::vector<float> before, after;
    bool again;
  };
  // Pairs are poured from the front. In {50, 30, 0} the first pair gives {0, 80, 0} and the second
  // {0, 0, 80}. An overflow in the first pair stops the pass, so {60, 70, 0} becomes {30, 100, 0}
  // and the last jar waits for the next call; an overflow in a later pair, as in {100, 100, 40},
  // asks for no repeat. Fractions are dropped: 20.7 + 30 leaves 50.
  const Case cases[] = {
      {{100, 100, 40}, {100, 40, 100}, false}, {{50, 30, 0}, {0, 0, 80}, false}, {{20.7f, 30}, {0, 50}, false},
      {{60, 70}, {30, 100}, true},             {{30, 100}, {30, 100}, false},    {{60, 70, 0}, {30, 100, 0}, true},
      {{30, 100, 0}, {30, 0, 100}, false},     {{100}, {100}, false},
  };
  for (const Case& c : cases) {
    // Pour changes the jars in place, so each case works on a copy.
    std::vector<float> jars = c.before;
    EXPECT_EQ(GameplayNitrous_Master::Pour(jars), c.again) << ::testing::PrintToString(c.before);
    EXPECT_EQ(jars, c.after) << ::testing::PrintToString(c.before);
  }
}

TEST_F(Dashboard, JarBarsFollowTheCarsJarsAndFreezeNever) {
  auto* theme = GameObject::Create("Theme")->AddComponent<GameThemes_Master>();
  theme->ThemeColor = Color(1, 0.5f, 0, 1);
  theme->WhiteColor = Color::white();
  auto* driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
  GameObject* car = GameObject::Create("Car");
  auto* nitrous = car->AddComponent<Car_Nitrous>();
  nitrous->SetEnabled(false);
  nitrous->Nitrous_Jars = {100, 40};
  auto* hud = GameObject::Create("Nitrous")->AddComponent<GameplayNitrous_Master>();
  // One widget more than the car has jars, all inactive, to show that set-up switches on just the
  // first two. Objects and bars share an index.
  for (int i = 0; i < 3; ++i) {
    GameObject* jar = GameObject::Create("Jar");
    jar->SetActive(false);
    hud->NitrousJarsObjects.push_back(jar);
    hud->NitrousJarsBars.push_back(jar->AddComponent<Image>());
  }
  Run(3.1f);
  EXPECT_TRUE(hud->SetupNitrousJarsNow) << "set-up waits for a car";
  driver->Player = car;
  Run(0.1f);
  EXPECT_EQ(hud->NitrousJarsCount, 2);
  EXPECT_TRUE(hud->NitrousJarsObjects[0]->activeSelf());
  EXPECT_TRUE(hud->NitrousJarsObjects[1]->activeSelf());
  EXPECT_FALSE(hud->NitrousJarsObjects[2]->activeSelf()) << "a widget beyond the car's jars stays as it was";
  EXPECT_FLOAT_EQ(hud->NitrousJarsBars[1]->fillAmount, 0.4f);
  EXPECT_EQ(hud->NitrousJarsBars[0]->color, theme->ThemeColor) << "a full jar";
  EXPECT_EQ(hud->NitrousJarsBars[1]->color, theme->WhiteColor);
  // Together 130, so the first pass leaves 30 and 100 and asks for another. That one changes
  // nothing and ends the request, which is why the flag is down after several frames.
  nitrous->Nitrous_Jars = {60, 70};
  hud->ReCalculate_NitrousJarsNow = true;
  Run(0.1f);
  EXPECT_FALSE(hud->ReCalculate_NitrousJarsNow);
  EXPECT_TRUE(hud->isCarNitrousReady);
  EXPECT_EQ(nitrous->Nitrous_Jars, (std::vector<float>{30, 100}));
  EXPECT_FLOAT_EQ(hud->NitrousJarsBars[0]->fillAmount, 0.3f);
}

TEST_F(Dashboard, FuelGaugeFillsAndWarnsBelowFiveLitres) {
  auto* theme = GameObject::Create("Theme")->AddComponent<GameThemes_Master>();
  theme->ThemeColor = Color(1, 0.5f, 0, 1);
  theme->RedColor = Color(1, 0, 0, 1);
  theme->WhiteColor = Color::white();
  auto* station = GameObject::Create("Station")->AddComponent<GameplayGasStation_Master>();
  station->GasBarMask = GameObject::Create("Mask")->AddComponent<Image>();
  station->GasBar = GameObject::Create("Bar")->AddComponent<Image>();
  station->GasIcon = GameObject::Create("Icon")->AddComponent<Image>();
  station->GasTank = 40;
  station->CheckGasPercentageNow = true;
  engine->Step(1 / 60.0f);
  // A full tank is 50 and fills 0.425 of the mask, so 40 gives 0.34.
  EXPECT_FLOAT_EQ(station->GasBarMask->fillAmount, 40.0f / 50.0f * 0.425f);
  EXPECT_EQ(station->GasBar->color, theme->ThemeColor);
  EXPECT_FALSE(station->isGasWarningActive);
  // Exactly 5 already raises the warning. The flag is set again after each change of GasTank to
  // have the gauge worked out anew.
  station->GasTank = 5;
  station->CheckGasPercentageNow = true;
  engine->Step(1 / 60.0f);
  EXPECT_TRUE(station->isGasWarningActive);
  EXPECT_EQ(station->GasBar->color, theme->RedColor);
  // About 0.2 s into the blink falls in the red phase, and 0.35 s later in the white one, both
  // well away from a colour change.
  Run(0.2f);
  EXPECT_EQ(station->GasIcon->color, theme->RedColor);
  Run(0.35f);
  EXPECT_EQ(station->GasIcon->color, theme->WhiteColor) << "the icon blinks, 0.35 s each colour";
  station->GasTank = 50;
  station->CheckGasPercentageNow = true;
  engine->Step(1 / 60.0f);
  EXPECT_FALSE(station->isGasWarningActive);
  EXPECT_EQ(station->GasIcon->color, theme->ThemeColor);
}
