/*
 * Puts a pin at the origin and the car at chosen distances along +x, steps a live engine scene,
 * then reads back the pin's size, facing and fade. At sets the distance, and Frames or Run carries
 * it into the components, so a check made before a step would see the old state. Limits are tried
 * from both sides. Two last tests cover a billboard and switches given opposite requests in one
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/racing/icons/Billboard.h"
#include "game/racing/icons/MapRacePin.h"
#include "game/racing/icons/RacesContainer_Ref.h"
#include "game/racing/icons/RacingWorldIcons_Master.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A pin at the origin in its container, and the player's car somewhere along +x.
class RaceIconsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
    car = GameObject::Create("Car");
    car->tag = "Player";
    driver->Player = car;
    GameObject* container = GameObject::Create("Race_00");
    GameObject* p = GameObject::Create("Pin");
    p->transform()->SetParent(container->transform());
    p->transform()->SetLocalScale(glm::vec3(2.0f));
    pin = p->AddComponent<MapRacePin>();
    start = GameObject::Create("RaceStart");
    start->transform()->SetParent(container->transform());
    pin->RaceStartContainer = start;
    GameObject* part = GameObject::Create("PinImage");
    part->transform()->SetParent(container->transform());
    image = part->AddComponent<Image>();
    GameObject* edge = GameObject::Create("MinimapIcon");
    edge->transform()->SetParent(container->transform());
    edgeImage = edge->AddComponent<Image>();
    // Besides the name, this component is what sets the second image apart from PinImage, and the
    // fade tests expect its alpha to stay at 1.
    edge->AddComponent<Billboard_MinimapIcon_RectTransform>();
  }
  void At(float d) { car->transform()->SetPosition({d, 0, 0}); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine->Step(kFrame);
  }
  float Scale() const { return pin->transform()->localScale().x; }

  Gameplay_Master* driver = nullptr;
  GameObject* car = nullptr;
  GameObject* start = nullptr;
  MapRacePin* pin = nullptr;
  Image* image = nullptr;
  Image* edgeImage = nullptr;
};

TEST_F(RaceIconsTest, APinKeepsASmallSizeNearbyAndGrowsWithTheDistanceBeyond) {
  At(300.0f);
  Run(2.1f);
  EXPECT_NEAR(Scale(), 6.0f, 1e-3f);
  // Beyond 100 m the size is the authored 2 times distance / 100, so 200 m gives 4. The two rows
  // at 100.5 m show that the first frame past the limit still has 0.25 and the second has 2.01;
  // each row leans on the one before.
  struct Step {
    float d, scale;
  } steps[] = {{100.0f, 0.25f}, {100.5f, 0.25f}, {100.5f, 2.01f}, {200.0f, 4.0f}, {50.0f, 0.25f}};
  for (const Step& s : steps) {
    At(s.d);
    Frames();
    EXPECT_NEAR(Scale(), s.scale, 1e-3f) << s.d;
  }
  // It turns about the vertical alone, towards the car.
  car->transform()->SetPosition({0, 40, -120});
  Frames();
  EXPECT_NEAR(pin->transform()->forward().z, -1.0f, 1e-3f);
  EXPECT_NEAR(pin->transform()->forward().y, 0.0f, 1e-4f);
}

TEST_F(RaceIconsTest, AnAuthoredScaleBelowTheSmallSizeHoldsTheLastSizeUntilItGrowsPastIt) {
  pin->transform()->SetLocalScale(glm::vec3(0.1f));
  At(120.0f);
  Run(2.1f);
  EXPECT_NEAR(Scale(), 0.1f, 1e-4f);
  At(90.0f);
  Frames();
  EXPECT_NEAR(Scale(), 0.25f, 1e-4f);
  // At 150 m the size would be 0.1 x 1.5 = 0.15, under the small size, so 0.25 stays even after a
  // second frame. 300 m gives 0.3 and is taken at once.
  At(150.0f);
  Frames(2);
  EXPECT_NEAR(Scale(), 0.25f, 1e-4f);
  At(300.0f);
  Frames();
  EXPECT_NEAR(Scale(), 0.3f, 1e-4f);
}

TEST_F(RaceIconsTest, APinFadesOutNearAndOutOfSightAndInBetween) {
  At(120.0f);
  Run(2.1f);
  struct Case {
    float d;
    bool sight, fadingIn, fadingOut;
  } cases[] = {{250.0f, true, true, false}, {250.1f, false, false, true}, {35.0f, true, false, true},
               {35.1f, true, true, false}};
  for (const Case& c : cases) {
    // Half faded leaves room for a step either way, and cleared flags keep the previous case's
    // request out. One frame moves the fade by 0.025: 250 m ends at 0.525, 250.1 m at 0.475.
    pin->FadeValue = 0.5f;
    pin->FadeIn = pin->FadeOut = false;
    At(c.d);
    Frames();
    EXPECT_EQ(start->activeSelf(), c.sight) << c.d;
    EXPECT_EQ(pin->AbleToSeePin, c.sight) << c.d;
    EXPECT_NEAR(pin->FadeValue, 0.5f + (c.fadingIn ? 0.025f : 0.0f) - (c.fadingOut ? 0.025f : 0.0f), 1e-5f) << c.d;
  }
  // The parts follow the fade, but the minimap's own icon keeps its look.
  EXPECT_NEAR(image->color.a, pin->FadeValue, 1e-5f);
  EXPECT_EQ(edgeImage->color.a, 1.0f);
}

TEST_F(RaceIconsTest, AFadeInWinsOverAPendingFadeOut) {
  At(120.0f);
  Run(2.1f);
  // At 120 m a pin fades in by itself, as the cases above show, so the outcome here has to rest on
  // the two flags set by hand.
  pin->SizeManagerActive = false;
  pin->FadeValue = 0.5f;
  pin->FadeOut = true;
  pin->FadeIn = true;
  Frames();
  EXPECT_NEAR(pin->FadeValue, 0.525f, 1e-5f);
  EXPECT_FALSE(pin->FadeOut);
  // From 0.525 about 19 frames are enough; the rest show that the fade stops at exactly 1 and
  // drops its request.
  Frames(40);
  EXPECT_EQ(pin->FadeValue, 1.0f);
  EXPECT_FALSE(pin->FadeIn);
}

// Out of sight the pin stays faded out, and parts found later take the fade too.
TEST_F(RaceIconsTest, AFadedOutPinFadesThePartsItFindsLater) {
  At(300.0f);
  Run(4.0f);
  ASSERT_EQ(pin->FadeValue, 0.0f);
  EXPECT_EQ(image->color.a, 0.0f);
  GameObject* late = GameObject::Create("LateImage");
  late->transform()->SetParent(pin->transform()->parent());
  Image* lateImage = late->AddComponent<Image>();
  pin->Setup = true;
  Frames(2);
  EXPECT_EQ(lateImage->color.a, 0.0f);
  EXPECT_EQ(image->color.a, 0.0f);
  EXPECT_EQ(edgeImage->color.a, 1.0f);
}

TEST_F(RaceIconsTest, APinWithoutAPlayerKeepsLookingForOne) {
  // The car could be found through the driver or by its tag, so both are taken away. Giving back
  // the driver's reference alone is enough for the pin to find it within 1.1 s.
  driver->Player = nullptr;
  car->tag = "Untagged";
  Run(4.0f);
  EXPECT_FALSE(pin->Player);
  EXPECT_EQ(Scale(), 2.0f);
  driver->Player = car;
  At(200.0f);
  Run(1.1f);
  EXPECT_EQ(pin->Player.get(), car);
  EXPECT_NEAR(Scale(), 4.0f, 1e-3f);
}

TEST_F(RaceIconsTest, ABillboardShowsItsObjectOnlyNearerThan250m) {
  GameObject* board = GameObject::Create("Billboard");
  GameObject* panel = GameObject::Create("Panel");
  panel->transform()->SetParent(board->transform());
  auto* b = board->AddComponent<Billboard>();
  b->ObjectToHide = panel;
  b->Billboard_Pin_Active = true;
  At(249.9f);
  Frames(2);
  EXPECT_TRUE(panel->activeSelf());
  // Turned towards the car.
  EXPECT_NEAR(board->transform()->forward().x, 1.0f, 1e-3f);
  // Exactly 250 m already hides the panel, whereas a pin still counts as in sight at that
  // distance.
  At(250.0f);
  Frames();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RaceIconsTest, ContainerRequestsInOneFrame) {
  GameObject* holder = GameObject::Create("Races");
  auto* races = holder->AddComponent<RacesContainer_Ref>();
  // With both requests up in one frame the disable wins here, and the container is moved in y, not
  // switched off. For the race icons below, the enable wins.
  races->EnableRacesContainer = races->DisableRacesContainer = true;
  Frames();
  EXPECT_EQ(holder->transform()->localPosition().y, RacesContainer_Ref::kAwayDepth);
  races->EnableRacesContainer = true;
  Frames();
  EXPECT_EQ(holder->transform()->localPosition(), glm::vec3(0.0f));

  GameObject* active = GameObject::Create("ActiveRaces");
  auto* icons = GameObject::Create("Icons")->AddComponent<RacingWorldIcons_Master>();
  icons->ActiveRacesWorldContainer = active;
  icons->DisableRaceIcon = icons->EnableRaceIcon = true;
  Frames();
  EXPECT_TRUE(active->activeSelf());
  icons->DisableRaceIcon = true;
  Frames();
  EXPECT_FALSE(active->activeSelf());
}

}  // namespace
