/*
 * Changes settings through the menu of the headless home scene and follows each choice to three
 * places: the saved JSON file, the live engine settings and the masters of a restarted engine. The
 * file is read while the menu is still open, which shows that saving does not wait for the close,
 * while the frame cap is checked on both sides of the close. The quality level and frame cap are
 * static and outlive an engine, so the fixture saves and restores them.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/shell/settings/AudioSettings_Master.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/SettingsMenu";
constexpr const char* kGraphics = "Canvas/SettingsMenu/QualitySettingsMenu/Content/";

// A returning guest in the home scene, headless, changing settings through the menu's buttons.
class SettingsScenario : public GarageSceneFixture {
 protected:
  // The level and cap are saved before a test starts the scene, because the scene changes both.
  void SetUp() override {
    GarageSceneFixture::SetUp();
    DeviceInfo::SetSystemMemorySize(16384);  // a device of the highest tier
    savedLevel = QualitySettings::GetQualityLevel();
    savedCap = QualitySettings::targetFrameRate;
  }
  void TearDown() override {
    QualitySettings::SetQualityLevel(savedLevel);
    QualitySettings::targetFrameRate = savedCap;
    DeviceInfo::SetSystemMemorySize(0);
    GarageSceneFixture::TearDown();
  }
  // The old engine is destroyed before the new one is built; assigning the new one directly would
  // have both alive for a moment. The files under Root() stay, which makes this a restart. Objects
  // found earlier are gone afterwards and must be looked up again.
  void Restart() {
    engine.reset();
    engine = std::make_unique<Engine>(options);
    StartGarage();
  }
  std::string SettingsFile() const { return Root() + "Player_#9//Settings/Settings.json"; }
  int savedLevel = 0, savedCap = 0;
};

}  // namespace

// The values chosen in the menu are saved at once, take effect (graphics when the menu closes),
// and come back with the next start of the game.
TEST_F(SettingsScenario, ChoicesMadeInTheMenuLastAcrossARestartAndTakeEffect) {
  SeedGuest("Player_#9");
  StartGarage();
  Run(5.0f);
  ASSERT_TRUE(Files::Exists(SettingsFile())) << "a new account's first-run values";

  Settings_Master::instance->Settings_Go();
  Run(0.1f);
  EXPECT_TRUE(Shown(kMenu));
  EXPECT_TRUE(Shown("Canvas/SettingsMenu/AudioSettingsMenu")) << "the audio page comes first";
  Click("Canvas/SettingsMenu/Tabs/Graphics");
  Run(0.1f);
  EXPECT_TRUE(Shown("Canvas/SettingsMenu/QualitySettingsMenu"));
  EXPECT_FALSE(Shown("Canvas/SettingsMenu/AudioSettingsMenu"));
  // The preset index goes from 2 to 3 to 4, which is the value expected in the file and as the
  // quality level.
  Click(std::string(kGraphics) + "Preset/RightArrow");
  Click(std::string(kGraphics) + "Preset/RightArrow");  // Medium to Ultra
  Click(std::string(kGraphics) + "FpsLimits/Previous");  // 60 to 30
  Click("Canvas/SettingsMenu/Tabs/Gameplay");
  Click("Canvas/SettingsMenu/GameplaySettingsMenu/Content/Units/Next");
  Click("Canvas/SettingsMenu/Tabs/Audio");
  Run(0.1f);
  // The slider is set by code instead of a drag, so the saved 0.25 also shows that SetValue
  // reaches the audio settings.
  Find("Canvas/SettingsMenu/AudioSettingsMenu/Rows/MusicVolume/Slider")->GetComponent<Slider>()->SetValue(0.25f);
  Click("Canvas/SettingsMenu/Tabs/Language");
  Run(0.1f);
  Click("Canvas/SettingsMenu/LanguageSettingsMenu/LanguageSettings_Container/UrduCard");
  Run(0.2f);
  Settings_Database saved;
  // A failed read has to stop the test here, or the checks below would only compare default
  // values.
  ASSERT_EQ(SaveFile::Read(SettingsFile(), saved), LoadResult::Loaded);
  EXPECT_EQ(saved.qualitySettings_Database.PresetLvl_Indx, 4);
  EXPECT_EQ(saved.qualitySettings_Database.FpsLimit_Indx, 0);
  EXPECT_EQ(saved.gameplaySettings_Database.MilageUnitsIndx, 1);
  EXPECT_FLOAT_EQ(saved.audioSettings_Database.MusicVolume, 0.25f);
  // The page and Languages_Master count differently: Urdu is 2 in the file and on the page, but 3
  // as the targeted language.
  EXPECT_EQ(saved.languagesSettings_Database.Active_LanguageIndx, 2);
  EXPECT_EQ(Languages_Master::instance->targetedLanguageIndx, 3) << "the language applies at once";
  // The file already holds frame limit index 0 at this point, yet the engine must not run at 30
  // until the back button is clicked.
  EXPECT_NE(QualitySettings::targetFrameRate, 30) << "graphics wait for the menu to close";

  Click("Canvas/SettingsMenu/BackButton");
  Run(0.1f);
  EXPECT_EQ(QualitySettings::targetFrameRate, 30);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::main()->rendererIndex, 4);
  Run(1.0f);
  EXPECT_FALSE(Shown(kMenu)) << "hidden a second after closing";

  // Both values are spoiled on purpose. They survive the engine, so without this the 30 and 4 from
  // the first run would satisfy the checks after the restart even if nothing was loaded.
  QualitySettings::targetFrameRate = -1;
  QualitySettings::SetQualityLevel(0);
  Restart();
  Run(5.6f);
  EXPECT_EQ(QualitySettings_Master::instance->ActivePresetIndx, 4);
  EXPECT_EQ(GameplaySettings_Master::instance->ActiveUnitIndx, 1);
  EXPECT_FLOAT_EQ(AudioSettings_Master::instance->MusicVolume, 0.25f);
  EXPECT_EQ(LanguageSettings_Master::instance->Active_LanguageIndx, 2);
  // The masters hold the loaded values by 5.6 s, but the engine settings are checked only at 8.6
  // s, together with isSettingsReady.
  Run(3.0f);
  EXPECT_TRUE(Settings_Master::instance->isSettingsReady);
  EXPECT_EQ(QualitySettings::targetFrameRate, 30) << "applied from the file";
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
  EXPECT_EQ(Languages_Master::instance->targetedLanguageIndx, 3);

  // Urdu reads from the right: the tabs stand right of the pages, the first columns of the audio
  // and graphics pages on the right, and the music slider's fill and the device-demand meter grow
  // from the right end.
  const std::string rows = std::string(kMenu) + "/AudioSettingsMenu/Rows/";
  // Centres are compared in canvas space, so objects under different parents can be measured
  // against each other.
  auto centre = [&](const std::string& row) { return Find(row)->GetComponent<RectTransform>()->CanvasRect().center().x; };
  EXPECT_GT(centre(std::string(kMenu) + "/Tabs"), centre(std::string(kMenu) + "/AudioSettingsMenu"));
  EXPECT_GT(centre(rows + "MasterVolume"), centre(rows + "GearboxVolume"));
  EXPECT_GT(centre(std::string(kGraphics) + "Preset"), centre(std::string(kGraphics) + "Foliage"));
  ASSERT_TRUE(QualitySettings_Master::instance->DeviceDemandsBar);
  EXPECT_TRUE(QualitySettings_Master::instance->DeviceDemandsBar->mirrored);
  auto* music = Find(rows + "MusicVolume/Slider")->GetComponent<Slider>();
  EXPECT_TRUE(music->rightToLeft());
  // For a value of 0.25 the mirrored fill runs from 1 - 0.25 = 0.75 to 1; read from the left it
  // would run from 0 to 0.25.
  EXPECT_FLOAT_EQ(music->fillRect->anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(music->fillRect->anchorMax.x, 1.0f);
}
