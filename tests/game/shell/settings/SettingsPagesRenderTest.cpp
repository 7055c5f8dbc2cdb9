/*
 * Walks through the home scene's settings pages and game-mode menus in a real window and checks
 * the drawn labels at each stop. The tests open a screen through its component's method or by
 * pressing a button, then call Look, which lets the screen settle and inspects it under a name
 * carrying the language suffix. The walks are sequential: a screen is reached from the one before,
 * so steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/garage/Velmora_Gameplay_Handler_Master.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "support/UiScreensFixture.h"

using namespace velmora;

namespace {

// Every settings page and game-mode menu of the home scene drawn in a window, in English, Arabic
// and Urdu: each shown label has letters in its box.
class SettingsPagesRender : public UiScreensFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The window size has to be set before the base SetUp runs.
    windowOptions.width = 960;
    windowOptions.height = 540;
    UiScreensFixture::SetUp();
  }
  std::string Suffix() const { return PictureSuffix(GetParam()); }
  // Three steps of 0.1 s give a newly opened screen time to appear before its labels are
  // inspected.
  void Look(const std::string& name) {
    engine->RunFor(0.3f, 0.1f);
    ExpectLabelsDrawn(name + Suffix());
  }
};

}  // namespace

TEST_P(SettingsPagesRender, EverySettingsPageDrawsItsLabels) {
  Start(GetParam());
  Show("Canvas/GameStart_Container", false);
  ASSERT_TRUE(Settings_Master::instance);
  // Opening the settings lands on the audio page, which is why no audio button is pressed.
  Settings_Master::instance->Settings_Go();
  Look("settings-audio");
  QualitySettings_Master::instance->Settings_QualitySettingsGo();
  Look("settings-graphics");
  ControlsSettings_Master::instance->ControlsSettings_Controls_Ui_Interface(2);  // the tilt options show too
  ControlsSettings_Master::instance->Settings_ControlsSettingsGo();
  Look("settings-controls");
  GameplaySettings_Master::instance->Settings_GameplaySettingsGo();
  Look("settings-gameplay");
  LanguageSettings_Master::instance->Settings_LanguageSettingsGo();
  Look("settings-language");
  Press("Canvas/SettingsMenu/Tabs/About");
  Look("settings-about");
  EXPECT_TRUE(engine->FindByPath("Canvas/SettingsMenu/AboutUsMenu")->activeInHierarchy());
  Press("Canvas/SettingsMenu/BackButton");
  // The menu does not have to vanish at once; it gets 1.2 s to close before it is looked up.
  engine->RunFor(1.2f, 0.1f);
  EXPECT_FALSE(engine->FindByPath("Canvas/SettingsMenu")->activeInHierarchy());
}

TEST_P(SettingsPagesRender, EveryGameModeMenuDrawsItsLabels) {
  Start(GetParam());
  Show("Canvas/GameStart_Container", false);
  Show("Canvas/HomeMenu");
  auto* menus = Velmora_Gameplay_Handler_Master::instance.get();
  ASSERT_NE(menus, nullptr);
  Press("Canvas/HomeMenu/PlayButton");
  Look("mode-types");
  menus->VMGameplay_SinglePlayer_Open();
  Look("mode-single");
  // Single player is left before multiplayer opens, so that the next look finds only the
  // multiplayer menu's labels.
  menus->VMGameplay_SinglePlayer_Back();
  menus->VMGameplay_Multiplayer_Open();
  Look("mode-multiplayer");
  menus->VMGameplay_Multiplayer_Freeroam_Gameplay_Open();
  Look("mode-freeroam");
  menus->VMGameplay_Multiplayer_Private_Freeroam_Settings_Open();
  Look("mode-private-room");
  // This back button is shared by several room menus. Pressed from the private room, it must
  // return to the freeroam menu, and the walk continues from there.
  Press("Canvas/Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton");
  EXPECT_TRUE(engine->FindByPath("Canvas/VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu")->activeSelf());
  menus->VMGameplay_Multiplayer_Freeroam_Gameplay_Back();
  menus->VMGameplay_Multiplayer_RankedRaces_Gameplay_Open();
  Look("mode-ranked");
  menus->VMGameplay_Multiplayer_Public_RankedRaces_Settings_Open();
  Look("mode-public-races");
}

// Each value is a language index passed to Start, so both walks run three times.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsPagesRender,
                         ::testing::Values(LanguageTable::kEnglish, LanguageTable::kRightToLeftLanguage, 2));
