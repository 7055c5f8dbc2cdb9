#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/CarBuilds_Master.h"
#include "game/garage/WorkshopManager.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/WorkshopMenu/WorkshopMain";
constexpr const char* kMessages = "Canvas/WorkshopMenu/WorkshopMessages";

class Workshop : public OwnedCarsHome {
 protected:
  void Enter() {
    Home({{"Velmora", "Sandstorm", 1}}, 1000);
    ASSERT_TRUE(RunUntil([&] { return !CarBuilds_Master::instance->CarBuilds.empty(); }, 6.0f));
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/WorkshopButton");
    engine->Step(1.0f / 60.0f);
    ASSERT_NE(Manager(), nullptr);
  }
  WorkshopManager* Manager() { return WorkshopManager::instance.get(); }
  GameObject* Car() { return PlayerCarsMaster::instance->Player.get(); }
  float Fill() { return Find(std::string(kMenu) + "/WorkshopList")->GetComponent<Image>()->fillAmount; }
  bool Live(const char* card) {
    return Find(std::string(kMenu) + "/WorkshopList/" + card)->GetComponent<Button>()->IsInteractable();
  }
  glm::vec3 CameraAt() { return Find("Garage/Workshop/WorkshopCamera")->transform()->position(); }
  glm::vec3 ViewPoint() { return Find("Garage/Workshop/WorkshopView")->transform()->position(); }
};

}  // namespace

// Going in: the garage menu gives way to the workshop's, the car stands on the workshop spot held
// still for a second, and the camera glides onto the view point and stays there.
TEST_F(Workshop, TheCarIsParkedAndTheCameraLandsOnTheViewPoint) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  EXPECT_FALSE(Shown("Canvas/GarageMenu"));
  EXPECT_TRUE(Shown(kMenu));
  EXPECT_EQ(Manager()->Player.get(), Car());
  const glm::vec3 spot = Find("Garage/Workshop/WorkshopCarPosition")->transform()->position();
  EXPECT_LT(glm::length(Car()->transform()->position() - spot), 1e-3f);
  EXPECT_TRUE(Car()->GetComponent<RigidBody>()->isKinematic);
  Run(1.1f);
  EXPECT_FALSE(Car()->GetComponent<RigidBody>()->isKinematic) << "let go on the spot a second later";

  const float before = glm::length(ViewPoint() - CameraAt());
  ASSERT_GT(before, Manager()->CameraSpeed);
  ASSERT_TRUE(RunUntil([&] { return !Manager()->SetupViewCamera; }, 5.0f));
  EXPECT_EQ(CameraAt(), ViewPoint()) << "lands exactly, not a step short or past";
}

// A glide step longer than the way left lands on the view point in that one frame.
TEST_F(Workshop, AStepLongerThanTheWayLeftLandsInOneFrame) {
  Home({{"Velmora", "Sandstorm", 1}}, 1000);
  Find("Garage/Workshop")->GetComponent<WorkshopManager>()->CameraSpeed = 1000.0f;
  Click("Canvas/HomeMenu/GarageButton");
  Run(0.1f);
  Click("Canvas/GarageMenu/WorkshopButton");
  engine->Step(1.0f / 60.0f);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(CameraAt(), ViewPoint());
  EXPECT_FALSE(Manager()->SetupViewCamera);
}

// Every card opens its screen: builds, rims, paint, skins and tyres. The menu folds away while one
// is open and unfolds once its Back returns to the workshop rather than to the customisation menu.
TEST_F(Workshop, AnOpenedScreenHandsTheMenuBackWhenItCloses) {
  ASSERT_NO_FATAL_FAILURE(Enter());

  struct Screen {
    const char* card;
    const char* menu;
  };
  // The paint and skins shops set themselves up a few seconds after the garage starts.
  Run(4.0f);
  for (const Screen& screen : {Screen{"ExhaustsCard", "Canvas/CarBuilds_Menu"}, Screen{"RimsCard", "Canvas/CarRims_Menu"},
                               Screen{"PaintsCard", "Canvas/CarPaints_Menu"}, Screen{"SkinsCard", "Canvas/CarSkins_Menu"},
                               Screen{"TiresCard", "Canvas/CarTires_Menu"}}) {
    SCOPED_TRACE(screen.card);
    ASSERT_TRUE(Live(screen.card));
    Click(std::string(kMenu) + "/WorkshopList/" + screen.card);
    Run(0.25f);
    EXPECT_GT(Fill(), 0.0f);
    EXPECT_LT(Fill(), 1.0f) << "folding at twice the frame time";
    ASSERT_TRUE(RunUntil([&] { return Shown(screen.menu); }, 1.0f));
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(Shown(kMenu));
    EXPECT_FALSE(Manager()->WorkshopViewStage) << "the glide waits while a screen is open";

    Click(std::string(screen.menu) + "/BackButton");
    Run(0.1f);
    EXPECT_FALSE(Shown("Canvas/CustomizationsMenu"));
    ASSERT_TRUE(RunUntil([&] { return Fill() >= 1.0f; }, 2.0f));
    EXPECT_FALSE(Shown(screen.menu));
    EXPECT_FALSE(Shown("Canvas/CustomizationsMenu"));
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_TRUE(Manager()->WorkshopViewStage);
    EXPECT_FALSE(Manager()->Active_Workshop);
  }
}

// Leaving asks first; No keeps the player in, Yes fades out and the map loads only once the screen
// is black.
TEST_F(Workshop, LeavingAsksAndLoadsTheMapOnceTheScreenIsBlack) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const std::string messages = kMessages;
  Click(std::string(kMenu) + "/QuitButton");
  EXPECT_TRUE(Shown(messages + "/YesNo"));
  EXPECT_EQ(Find(messages + "/MessageText")->GetComponent<Text>()->text, "Do You Want To Quit Workshop ?!");
  Click(messages + "/YesNo/NoButton");
  EXPECT_TRUE(Shown(kMenu));
  EXPECT_FALSE(Shown(messages));
  EXPECT_EQ(Find(messages + "/MessageText")->GetComponent<Text>()->text, "");

  Click(std::string(kMenu) + "/QuitButton");
  Click(messages + "/YesNo/YesButton");
  EXPECT_TRUE(Shown("Canvas/WorkshopMenu/LoadingText"));
  // The fade belongs to the garage scene and goes with it in the frame it turns black, so the
  // last value seen before the load must be one frame short of black.
  float lastFade = 0.0f;
  ASSERT_TRUE(RunUntil([&] {
    if (engine->activeSceneName() != "Garage") return true;
    const ScreenFade_Master* fade = ScreenFade_Master::instance.get();
    if (fade) lastFade = fade->FadeValue;
    return false;
  }, 4.0f));
  EXPECT_GT(lastFade, 0.8f) << "nothing loads before the screen is black";
  EXPECT_LT(lastFade, 1.0f);
  EXPECT_EQ(engine->activeSceneName(), "DesertEnvironment");
}
