#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/SettingsPagesFixture.h"

using namespace velmora;

using SettingsHub = SettingsPagesFixture;

namespace {
bool AnyFetch(const Settings_Master& h) {
  return h.Fetch_QualitySettings || h.Fetch_GameplaySettings || h.Fetch_AudioSettings || h.Fetch_ControlsSettings;
}
}  // namespace

TEST_F(SettingsHub, ANewAccountGetsItsFolderAt2_5sAndTheFirstRunValuesAt4_5sWithoutApplying) {
  Build();
  RunTo(2.45f);
  EXPECT_FALSE(Files::IsDirectory(Folder()));
  RunTo(2.55f);
  EXPECT_TRUE(Files::IsDirectory(Folder()));
  RunTo(4.45f);
  EXPECT_FALSE(Files::Exists(File()));
  RunTo(4.55f);
  ASSERT_TRUE(Files::Exists(File()));
  Settings_Database saved = ReadBack();
  EXPECT_EQ(saved.qualitySettings_Database.PresetLvl_Indx, 2) << "the page's first-run preset";
  EXPECT_EQ(saved.controlsSettings_Database.GearboxType, 0);
  EXPECT_EQ(saved.languagesSettings_Database.Active_LanguageIndx, 1);
  EXPECT_TRUE(hub->SaveNewDataActive);
  RunTo(12.0f);
  EXPECT_FALSE(hub->isSettingsReady);
  EXPECT_FALSE(AnyFetch(*hub)) << "the first values take effect with a later change or scene";
}

// The stored file is read at 5.5 s and applied at 8.5 s. A change made between the read and the
// gate's opening at 8 s is written once the gate opens, not lost.
TEST_F(SettingsHub, AStoredFileIsReadAt5_5sAppliedAt8_5sAndAChangeInsideTheGateIsKept) {
  Store(Stored());
  Build();
  RunTo(5.45f);
  EXPECT_EQ(quality->ActivePresetIndx, 2);
  RunTo(5.55f);
  EXPECT_EQ(quality->ActivePresetIndx, 4) << "the page shows the stored preset";
  EXPECT_EQ(gameplay->ActiveFollowingCameraSensitivity, 4);
  EXPECT_FLOAT_EQ(audio->MusicVolume, 0.25f);
  EXPECT_EQ(controls->ActiveControls_Ui_Indx, 3);

  RunTo(7.0f);
  gameplay->GameplaySettings_ABS();  // stored 0, now 1
  RunTo(7.95f);
  EXPECT_EQ(ReadBack().gameplaySettings_Database.ABSIndx, 0) << "the gate is still shut";
  RunTo(8.1f);
  EXPECT_EQ(ReadBack().gameplaySettings_Database.ABSIndx, 1) << "the change reached the file when the gate opened";
  EXPECT_EQ(ReadBack().qualitySettings_Database.PresetLvl_Indx, 4);
  EXPECT_FALSE(hub->isSettingsReady);
  RunTo(8.45f);
  EXPECT_FALSE(hub->isSettingsReady);
  hub->SetEnabled(false);  // keeps the raised requests to look at
  RunTo(8.6f);
  EXPECT_TRUE(hub->isSettingsReady);
  EXPECT_TRUE(hub->Fetch_QualitySettings && hub->Fetch_GameplaySettings && hub->Fetch_AudioSettings &&
              hub->Fetch_ControlsSettings && hub->Fetch_LanguageSettings);
}

TEST_F(SettingsHub, AChangeBeforeTheReadGivesWayToTheStoredValues) {
  Store(Stored());
  Build();
  RunTo(3.0f);
  gameplay->GameplaySettings_FollowingCameraSensitivity_Next();  // first-run 2, now 3; the file holds 4
  EXPECT_EQ(gameplay->ActiveFollowingCameraSensitivity, 3);
  RunTo(9.0f);
  EXPECT_EQ(gameplay->ActiveFollowingCameraSensitivity, 4) << "the stored value";
  EXPECT_EQ(hub->gameplaySettings_Database.FollowingCameraSensitivityIndx, 4);
  EXPECT_EQ(ReadBack().gameplaySettings_Database.FollowingCameraSensitivityIndx, 4);
}

// Only "Settings.json" is settings: other files in the folder are left alone, and a settings
// file that does not parse is set aside while the first-run values take its place.
TEST_F(SettingsHub, OnlyTheSettingsFileIsReadAndAnUnreadableOneIsSetAside) {
  Files::CreateDirectories(Folder());
  Settings_Database other = Stored();
  other.gameplaySettings_Database.FollowingCameraSensitivityIndx = 1;
  ASSERT_TRUE(SaveFile::Write(Folder() + "Settings_backup.json", other));
  ASSERT_TRUE(SaveFile::Write(Folder() + "zz.json", other));
  Store(Stored());
  Build();
  RunTo(6.0f);
  EXPECT_EQ(gameplay->ActiveFollowingCameraSensitivity, 4) << "the stray files are no settings";
  EXPECT_TRUE(Files::Exists(Folder() + "zz.json"));

  struct Case {
    const char* text;
  } unreadable[] = {{"{\"qualitySettings_Database\": "}, {"not json"}, {"[1,2,3]"}};
  std::string aside = File() + ".corrupt";  // every unreadable copy is kept, numbered
  for (const Case& c : unreadable) {
    engine.reset();
    engine = std::make_unique<Engine>(options);
    clock = 0;
    ASSERT_TRUE(Files::WriteAtomic(File(), c.text));
    Build();
    LogCapture log;
    RunTo(6.0f);
    EXPECT_TRUE(log.Contains("set aside")) << c.text;
    EXPECT_EQ(*Files::ReadText(aside), c.text);
    aside = File() + ".corrupt." + std::to_string(&c - unreadable + 2);
    EXPECT_EQ(ReadBack().qualitySettings_Database.PresetLvl_Indx, 2) << "the first-run values were written";
    EXPECT_TRUE(hub->SaveNewDataActive);
    EXPECT_FALSE(hub->isSettingsReady);
  }
}

// A folder whose file is gone takes the first-run values and applies them, so the settings
// become ready.
TEST_F(SettingsHub, AFolderWithoutItsFileAppliesTheFirstRunValues) {
  Files::CreateDirectories(Folder());
  Build();
  RunTo(12.0f);
  EXPECT_EQ(ReadBack().qualitySettings_Database.PresetLvl_Indx, 2);
  EXPECT_TRUE(hub->isSettingsReady);
}

TEST_F(SettingsHub, WithoutAFolderPathTheFolderStepWaits) {
  Build();
  Paths_Master::instance->Settings_Database_Path.clear();
  RunTo(4.0f);
  EXPECT_TRUE(hub->SetupPathNow);
  Paths_Master::instance->Settings_Database_Path = Folder();
  RunTo(4.1f);
  EXPECT_FALSE(hub->SetupPathNow);
  EXPECT_TRUE(Files::IsDirectory(Folder()));
}

// d = (d + dt) / 2 from d = 0: the first estimate is twice the frame rate and the error halves
// each frame; a frame of no time keeps the last estimate instead of dividing by zero.
TEST_F(SettingsHub, TheFrameRateStartsAtTwiceTheRateHalvesItsErrorAndSurvivesAStoppedClock) {
  Build();
  engine->Step(0.0f);
  EXPECT_TRUE(std::isfinite(hub->fps));
  EXPECT_GT(hub->fps, 0.0f);
  const float dt = 1.0f / 50.0f;
  for (int n = 1; n <= 5; ++n) {
    engine->Step(dt);
    EXPECT_NEAR(hub->fps, 50.0f / (1.0f - std::pow(0.5f, static_cast<float>(n))), 0.01f) << "frame " << n;
  }
}
