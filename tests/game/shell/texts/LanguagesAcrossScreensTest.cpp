#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

// A returning player who plays in Arabic (language 0) and owns a car.
class LanguagesAcrossScreens : public GarageSceneFixture {
 protected:
  void StartInArabic() {
    SeedGuest("Driver_7");
    WriteText(Root() + "Driver_7//Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
    WriteText(Root() + "Driver_7/PlayerCars/PlayerCarsData.json",
              R"({"playerCarsID_Database":{"Car_ID_Count":1},)"
              R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
              R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1}]})");
    WriteText(Root() + "Driver_7//Settings/Settings.json", R"({"languagesSettings_Database":{"Active_LanguageIndx":0}})");
    StartGarage();
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu") && Text("Canvas/HomeMenu/PlayButton/Label") != "Play"; },
                         12.0f));
  }
  std::string Text(const std::string& path) {
    GameObject* o = Find(path);
    auto* t = o ? o->GetComponent<velmora::Text>() : nullptr;
    return t ? t->text : std::string();
  }
  // Where a box's middle lies on the canvas, from its left edge to its right (0 to 1).
  float X(const std::string& path) {
    UiRect r = Find(path)->GetComponent<RectTransform>()->CanvasRect();
    return (r.min.x + r.size.x * 0.5f) / 1920.0f;
  }
  // Arabic letters lie in U+0600..U+06FF, two bytes each starting 0xD8..0xDB in UTF-8.
  static bool HasArabic(const std::string& s) {
    for (unsigned char c : s)
      if (c >= 0xD8 && c <= 0xDB) return true;
    return false;
  }
};

}  // namespace

// In a right-to-left language the home button row and the dialogue box read from the right, a
// page's text is there from its first frame, and a load to the map keeps the loading screen, its
// tip and the map's dashboard in that language from the first frame on.
TEST_F(LanguagesAcrossScreens, ArabicHoldsFromHomeThroughTheLoadToTheDashboard) {
  StartInArabic();
  EXPECT_LT(X("Canvas/HomeMenu/PlayButton"), 0.5f) << "Play ends the row on the left";
  EXPECT_GT(X("Canvas/HomeMenu/GarageButton"), 0.5f) << "the row starts on the right";
  EXPECT_LT(X("Canvas/DialoguesContainer/StoryContainer/DialogueContinueButton"), 0.5f) << "Continue on the left";
  EXPECT_GT(X("Canvas/DialoguesContainer/StoryContainer/Portrait"), 0.5f) << "the speaker on the right";

  // A page shows its own text from the frame it comes up.
  StoryDialogues_Master::instance->Request(1, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/DialoguesContainer/StoryContainer"); }, 1.0f));
  EXPECT_NE(Text("Canvas/DialoguesContainer/StoryContainer/CharacterDialogue"), "Dialogue_Home_Map");
  EXPECT_TRUE(HasArabic(Text("Canvas/DialoguesContainer/StoryContainer/CharacterDialogue")));
  Shared_Ui_Master::instance->DialogueContinueButton->Click();
  Run(0.1f);

  const std::string openMap = "Canvas/VelmoraGameplay_SinglePlayer_Menu/OpenMapButton";
  Open(openMap);
  Click(openMap);
  const std::string label = "LoadingScreen/LoadingScreenContainer/LoadingLabel";
  const std::string tip = "LoadingScreen/LoadingScreenContainer/LoadingDescriptionsText";
  ASSERT_TRUE(RunUntil([&] { return Shown(label); }, 3.0f));
  int frames = 0;
  while (!(Gameplay_Master::instance && Gameplay_Master::instance->inGameplay) && frames < 1200) {
    engine->Step(1.0f / 60.0f);
    ++frames;
    if (!Shown(label)) continue;
    ASSERT_TRUE(HasArabic(Text(label))) << "frame " << frames << ": " << Text(label);
    ASSERT_TRUE(HasArabic(Text(tip))) << "frame " << frames << ": " << Text(tip);
  }
  ASSERT_LT(frames, 1200) << "the map comes up";
  Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get();
  ASSERT_TRUE(hud && hud->Digital_SpeedUnitText);
  ASSERT_TRUE(RunUntil([&] { return hud->Digital_SpeedUnitText->gameObject()->activeInHierarchy(); }, 3.0f));
  EXPECT_TRUE(HasArabic(hud->Digital_SpeedUnitText->text)) << hud->Digital_SpeedUnitText->text;
  EXPECT_TRUE(HasArabic(Text("DesertEnvironmentManagers/Canvas/HUDContainer/Digital_CarHUDContainer/TCSIndicator/Label")));
}
