#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/pause/Gameplay_Time_Master.h"
#include "game/racing/intro/GameIntro.h"
#include "engine/input/ScriptedInput.h"
#include "support/GarageSceneFixture.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

// The driving view after each way onto the desert map. The minimap's car marker is a flat yellow
// shape 18 m wide above the car; drawn by the follow camera it fills most of the view. Only the
// minimap camera may draw it, whichever layers the settings hold.
class MinimapMarkerView : public WindowFixtureOn<GarageSceneFixture> {
 protected:
  void SetUp() override {
    windowOptions.width = 320;
    windowOptions.height = 180;
    WindowFixtureOn::SetUp();
  }
  void SeedReturningPlayer() {
    SeedGuest("Driver_7");
    WriteText(Root() + "Driver_7//Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1})");
    WriteText(Root() + "Driver_7/PlayerCars/PlayerCarsData.json",
              R"({"playerCarsID_Database":{"Car_ID_Count":2},)"
              R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":2},)"
              R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":2}]})");
    WriteText(Root() + "Driver_7//Settings/Settings.json",
              R"({"qualitySettings_Database":{"PresetLvl_Indx":0,"QualityLvl_Indx":0,"Resolution_Indx":0,)"
              R"("ShadowQualityLvl_Indx":0,"RenderDistance_Indx":0,"FoliageQuality_Indx":0,"SmokeQuality_Indx":0,)"
              R"("FpsLimit_Indx":1,"FPS_Indx":0,"MotionBlur_Indx":0,"AntiAliasing_Indx":0},)"
              R"("languagesSettings_Database":{"Active_LanguageIndx":1}})");
  }
  // Coarse frames: the scenes' managers only need game time to pass, and each frame is drawn.
  void Play(float seconds) { engine->RunFor(seconds, 0.25f); }
  bool PlayUntil(const std::function<bool()>& done, float limit) {
    for (float t = 0.0f; t < limit; t += 0.25f) {
      engine->Step(0.25f);
      if (done()) return true;
    }
    return false;
  }
  bool ReachMap() {
    return PlayUntil([&] { return engine->activeSceneName() == "DesertEnvironment" && Gameplay_Master::instance; },
                     6.0f);
  }
  void OpenMapFromHome() {
    const std::string openMap = "Canvas/VelmoraGameplay_SinglePlayer_Menu/OpenMapButton";
    Open(openMap);
    Click(openMap);
    ASSERT_TRUE(ReachMap());
  }

  // Yellow pixels outside the minimap's box, once the settings have been applied on the map (the
  // first drive's come later than its first seconds).
  void ExpectNoMarkerOutsideTheMinimap(const std::string& picture, bool settingsApplied = true) {
    const bool applied = PlayUntil([] {
      const Settings_Master* hub = Settings_Master::instance.get();
      return hub && hub->isSettingsReady && !hub->Fetch_QualitySettings;
    }, 12.0f);
    EXPECT_TRUE(applied || !settingsApplied) << picture;
    Play(1.0f);
    Camera* view = Camera::main();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->cullingMask & (1 << Layers::NameToLayer("Minimap")), 0) << picture;
    GameObject* minimap = Shared_Ui_Master::instance ? Shared_Ui_Master::instance->MinimapHUDContainer.get() : nullptr;
    ASSERT_TRUE(minimap && minimap->activeInHierarchy()) << picture;
    const float scale = minimap->GetComponentInParent<Canvas>()->scaleFactor();
    const UiRect box = minimap->GetComponent<RectTransform>()->CanvasRect();
    const Screenshot::Image img = Shot(picture);
    int yellow = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const float ux = static_cast<float>(x) / scale, uy = static_cast<float>(y) / scale;
        if (ux >= box.min.x && ux <= box.max().x && uy >= box.min.y && uy <= box.max().y) continue;
        const size_t i = (static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4;
        const int r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
        yellow += r > 190 && g > 160 && b < 120 && r > b + 100;
      }
    // The yellow starter car itself covers a tenth of the view at most.
    EXPECT_LT(yellow, img.width * img.height / 5) << picture << ": " << yellow << " yellow pixels";
  }
};

}  // namespace

TEST_F(MinimapMarkerView, TheFirstDriveOfANewPlayer) {
  StartGarage();
  engine->RunFor(2.2f, 0.1f);
  Click(std::string(kRegistration) + "/GuestButton");
  Click(std::string(kGuestMenu) + "/ConfirmButton");
  engine->RunFor(1.0f, 0.1f);
  Click(std::string(kQuality) + "/ConfirmButton");
  ASSERT_TRUE(ReachMap());
  // The intro shows the minimap once the player has the car: the first gas in its slow motion.
  ASSERT_TRUE(PlayUntil([] { return Gameplay_Time_Master::instance && Gameplay_Time_Master::instance->isSlowMotionActicve; },
                        40.0f));
  ScriptedInput::Set("Vehicle/Throttle", 1);
  const bool handed = PlayUntil([] { return GameIntro::instance && GameIntro::instance->PlayerActive; }, 2.0f);
  ScriptedInput::ClearAll();
  ASSERT_TRUE(handed);
  ExpectNoMarkerOutsideTheMinimap("first-drive.png", false);
}

TEST_F(MinimapMarkerView, AStartStraightOntoTheMap) {
  SeedReturningPlayer();
  ASSERT_TRUE(DirectSceneStart::Launch("DesertEnvironment"));
  ASSERT_TRUE(ReachMap());
  ExpectNoMarkerOutsideTheMinimap("scene-start.png");
}

TEST_F(MinimapMarkerView, FreeDriveFromHomeAndBackAfterThePausesHome) {
  SeedReturningPlayer();
  StartGarage();
  Play(6.0f);
  OpenMapFromHome();
  ExpectNoMarkerOutsideTheMinimap("free-drive.png");

  ASSERT_NE(GameplayPause_Master::instance.get(), nullptr);
  GameplayPause_Master::instance->GPPM_Home();
  ASSERT_TRUE(RunUntil([&] { return engine->activeSceneName() == "Garage"; }, 6.0f));
  Play(6.0f);
  OpenMapFromHome();
  ExpectNoMarkerOutsideTheMinimap("free-drive-again.png");
}
