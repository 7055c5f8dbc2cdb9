#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "support/SettingsPagesFixture.h"

using namespace velmora;

using Tier = QualitySettings_Master::AndroidTier;

TEST(QualityTiers, GraphicsChipThenProcessorThenMemoryDecide) {
  struct Case {
    const char* cpu;
    const char* gpu;
    int ram;
    Tier tier;
  } cases[] = {
      {"", "Mali-G52 MC2", 12288, Tier::Low},  // the chip test comes before memory, in any case
      {"", "ADRENO 618", 16384, Tier::Low},
      {"Qualcomm SM6225", "", 16384, Tier::Low},
      {"", "", 6143, Tier::Low},
      {"", "", 7000, Tier::Mid},
      {"", "Adreno 630", 12288, Tier::Mid},
      {"", "mali-g68", 9000, Tier::Mid},
      {"", "", 8191, Tier::Mid},
      {"", "", 8192, Tier::High},
      {"AMD Ryzen 7 5800X", "AMD Radeon RX 6700 XT (radeonsi)", 32768, Tier::High},
      {"", "llvmpipe (LLVM 15.0.6, 256 bits)", 24000, Tier::High},
      {"", "", 0, Tier::Low},  // memory unknown
  };
  for (const Case& c : cases)
    EXPECT_EQ(QualitySettings_Master::DetectAndroidTier(c.cpu, c.gpu, c.ram), c.tier)
        << "\"" << c.cpu << "\" \"" << c.gpu << "\" " << c.ram;
}

namespace {

class QualityPage : public SettingsPagesFixture {
 protected:
  void TearDown() override {
    DeviceInfo::SetGraphicsDeviceName("");
    SettingsPagesFixture::TearDown();
  }
  // Widgets for the options the lock reaches.
  void AddWidgets() {
    auto text = [](const char* name) { return GameObject::Create(name)->AddComponent<Text>(); };
    quality->QualitySlider = GameObject::Create("QualitySlider")->AddComponent<Slider>();
    quality->QualitySlider->maxValue = 4;
    quality->QualityText = text("QualityText");
    quality->QualityLabelText = text("QualityLabel");
    quality->FoliageText = text("FoliageText");
    quality->FoliageButtons.emplace_back(GameObject::Create("FoliageNext")->AddComponent<Button>());
    quality->PresetsText = text("PresetsText");
    quality->LeftArrow = GameObject::Create("LeftArrow");
    quality->RightArrow = GameObject::Create("RightArrow");
    GameObject* blur = GameObject::Create("MotionBlurOn");
    GameObject* child = GameObject::Create("Button");
    child->transform()->SetParent(blur->transform(), false);
    child->AddComponent<Button>();
    child->AddComponent<ButtonSwitcher>();
    quality->MotionBlurButtonsObjects.emplace_back(blur);
    for (int i = 0; i < 3; ++i) quality->FirstTimePresets.emplace_back(GameObject::Create("Card" + std::to_string(i)));
  }
};

}  // namespace

// The presets table of the fixture: preset i sets quality, resolution and shadow i.
TEST_F(QualityPage, ArrowsStepThroughThePresetsButNeverReachTheCustomEntryNorTheFrameCap) {
  Build();
  AddWidgets();
  RunTo(0.1f);
  struct Step {
    bool next;
    int preset;
    bool left, right;
  } steps[] = {
      {true, 3, true, true}, {true, 4, true, false}, {true, 4, true, false},  // stops at the highest real preset
      {false, 3, true, true}, {false, 2, true, true}, {false, 1, true, true},
      {false, 0, false, true}, {false, 0, false, true},
  };
  for (const Step& s : steps) {
    if (s.next) quality->QualitySettings_PresetLvL_Next();
    else quality->QualitySettings_PresetLvL_Previous();
    RunTo(clock + 1.0f / 60.0f);
    EXPECT_EQ(quality->ActivePresetIndx, s.preset);
    EXPECT_EQ(quality->ActiveQualityLvL, s.preset);
    EXPECT_EQ(hub->qualitySettings_Database.PresetLvl_Indx, s.preset);
    EXPECT_EQ(hub->qualitySettings_Database.ShadowQualityLvl_Indx, s.preset);
    EXPECT_EQ(hub->qualitySettings_Database.FpsLimit_Indx, 0) << "arrows leave the frame cap";
    EXPECT_EQ(quality->LeftArrow->activeSelf(), s.left) << s.preset;
    EXPECT_EQ(quality->RightArrow->activeSelf(), s.right) << s.preset;
    EXPECT_EQ(quality->PresetsText->text, "Preset" + std::to_string(s.preset));
  }
}

// The page's texts are left while it is shut and are right the moment it opens.
TEST_F(QualityPage, AShutPageIsFilledInWhenItOpens) {
  Build();
  AddWidgets();
  auto* ui = GameObject::Create("Ui")->AddComponent<Shared_Ui_Master>();
  ui->QualitySettingsMenu = GameObject::Create("QualityPage");
  quality->PresetsText->transform()->SetParent(ui->QualitySettingsMenu->transform(), false);
  ui->QualitySettingsMenu->SetActive(false);
  RunTo(0.1f);
  quality->QualitySettings_PresetLvL_Next();
  quality->PresetsText->text = "";
  RunTo(clock + 2.0f / 60.0f);
  EXPECT_EQ(quality->PresetsText->text, "");
  quality->Settings_QualitySettingsGo();
  EXPECT_TRUE(ui->QualitySettingsMenu->activeInHierarchy());
  EXPECT_EQ(quality->PresetsText->text, "Preset3");
  EXPECT_TRUE(quality->RightArrow->activeSelf());
}

// A slider or cycle that leaves the active preset's value turns the preset into the custom mix;
// going back does not restore the preset.
TEST_F(QualityPage, ASingleOptionAwayFromThePresetMakesItCustom) {
  Build();
  AddWidgets();
  RunTo(0.1f);
  quality->QualitySlider->SetValueWithoutNotify(2.7f);  // truncates to 2, the preset's own value
  quality->QualitySettings_QualityLvL();
  EXPECT_EQ(quality->ActivePresetIndx, 2);
  quality->QualitySlider->SetValueWithoutNotify(3.0f);
  quality->QualitySettings_QualityLvL();
  EXPECT_EQ(quality->ActivePresetIndx, 5);
  EXPECT_EQ(quality->PresetsText->text, "Custom");
  EXPECT_EQ(hub->qualitySettings_Database.PresetLvl_Indx, 5);
  EXPECT_EQ(hub->qualitySettings_Database.QualityLvl_Indx, 3);
  EXPECT_TRUE(quality->isQuality_LiveChanging);
  RunTo(clock + 0.1f);
  EXPECT_FALSE(quality->isQuality_LiveChanging);
  quality->QualitySlider->SetValueWithoutNotify(2.0f);
  quality->QualitySettings_QualityLvL();
  EXPECT_EQ(quality->ActivePresetIndx, 5) << "moving back keeps the custom mix";

  // Back from the custom mix to preset 1, whose foliage (of three entries) is 1.
  quality->QualitySettings_PresetLvL_Previous();
  EXPECT_EQ(quality->ActivePresetIndx, 1);
  quality->QualitySettings_FoliageQualityLvL_Next();
  quality->QualitySettings_FoliageQualityLvL_Next();
  EXPECT_EQ(quality->FoliageQualityIndx, 0) << "wrapped after the last entry";
  EXPECT_EQ(quality->ActivePresetIndx, 5);
  quality->QualitySettings_FoliageQualityLvL_Previous();
  EXPECT_EQ(quality->FoliageQualityIndx, 2) << "wrapped before the first";
  quality->QualitySettings_SmokeQualityLvL_Previous();
  quality->QualitySettings_SmokeQualityLvL_Previous();
  EXPECT_EQ(hub->qualitySettings_Database.SmokeQuality_Indx, 3) << "1 (preset 1) back twice wraps to the last";
  quality->QualitySettings_FPSLimits_Next();
  EXPECT_EQ(hub->qualitySettings_Database.FpsLimit_Indx, 1);
  quality->QualitySettings_FPSLimits_Next();
  EXPECT_EQ(hub->qualitySettings_Database.FpsLimit_Indx, 0);
}

// The first-time cards take a preset without storing it; Medium (the first-run preset) and above
// keep the first-run 60 cap, the two lowest get 30; the confirmation stores the preset with its
// cap and starts the intro drive.
TEST_F(QualityPage, TheFirstTimeChoiceSets60FromMediumUpAndStoresItOnConfirm) {
  Build();
  RunTo(0.1f);
  for (int preset : {0, 1, 2, 3, 4}) {
    quality->QualitySettings_PresetLvL_OnStart(preset);
    RunTo(clock + 1.0f / 60.0f);
    EXPECT_EQ(quality->ActivePresetIndx, preset);
    EXPECT_EQ(quality->ActiveFPSLimitsIndx, preset >= 2 ? 1 : 0) << preset;
    EXPECT_EQ(quality->qualitySettings_Database.PresetLvl_Indx, 2) << "nothing is stored before the confirmation";
  }
  quality->QualitySettings_PresetLvL_OnStart_Confirm();
  EXPECT_EQ(hub->qualitySettings_Database.PresetLvl_Indx, 4);
  EXPECT_EQ(hub->qualitySettings_Database.QualityLvl_Indx, 4);
  EXPECT_EQ(hub->qualitySettings_Database.FpsLimit_Indx, 1);
  EXPECT_TRUE(hub->SaveNewDataNow);
}

TEST_F(QualityPage, ALowDeviceCapsThePresetsAtOneShowsOneCardAndLocksTheOptions) {
  DeviceInfo::SetGraphicsDeviceName("Mali-G52 MC2");
  Store(Stored());  // a stored preset 4, from a download or another device
  Build();
  AddWidgets();
  RunTo(4.1f);
  EXPECT_EQ(quality->MaxPresetIndx, 1);
  EXPECT_EQ(quality->gpu, "Mali-G52 MC2");
  EXPECT_EQ(quality->ActivePresetIndx, 1) << "the tier pass takes the cap preset";
  EXPECT_TRUE(quality->FirstTimePresets[0]->activeSelf());
  EXPECT_FALSE(quality->FirstTimePresets[1]->activeSelf());
  EXPECT_FALSE(quality->FirstTimePresets[2]->activeSelf());
  EXPECT_FALSE(quality->QualitySlider->interactable);
  EXPECT_FALSE(quality->FoliageButtons[0]->interactable);
  Button* blur = quality->MotionBlurButtonsObjects[0]->GetComponentInChildren<Button>();
  EXPECT_FALSE(blur->interactable);
  EXPECT_FALSE(quality->MotionBlurButtonsObjects[0]->GetComponentInChildren<ButtonSwitcher>()->enabled());

  RunTo(5.6f);
  EXPECT_EQ(quality->ActivePresetIndx, 1) << "the stored 4 is above the cap";
  EXPECT_EQ(hub->qualitySettings_Database.PresetLvl_Indx, 1) << "and the hub applies the capped values";
  EXPECT_EQ(hub->qualitySettings_Database.QualityLvl_Indx, 1);
  for (int i = 0; i < 3; ++i) quality->QualitySettings_PresetLvL_Next();
  EXPECT_EQ(quality->ActivePresetIndx, 1);
  RunTo(clock + 1.0f / 60.0f);
  EXPECT_FALSE(quality->RightArrow->activeSelf()) << "no dead arrow at the cap";
  EXPECT_FALSE(quality->QualitySlider->interactable) << "nothing unlocks them again";
}

TEST_F(QualityPage, OnAHighDeviceARestartedTierPassLeavesTheArrowsWhereThePageStands) {
  Store(Stored());
  Build();
  RunTo(6.0f);
  ASSERT_EQ(quality->ActivePresetIndx, 4);
  quality->QualitySettings_PresetLvL_Previous();
  quality->Trigger_SetupPresetsLvlNow = true;
  RunTo(8.2f);
  EXPECT_EQ(quality->MaxPresetIndx, 6);
  quality->QualitySettings_PresetLvL_Previous();
  EXPECT_EQ(quality->ActivePresetIndx, 2) << "one below the shown preset, not below the lowest";
}

// Indices from an older build or an edited file: each one is brought inside its list, so no
// label look-up and no later application reads outside a table.
TEST_F(QualityPage, StoredIndicesOutsideTheirListsAreBroughtInside) {
  Settings_Database bad = Stored();
  bad.qualitySettings_Database = QualitySettings_Database(99, -3, 7, 12, 9, -1, 40, 5, 3, -2, 9);
  Store(bad);
  Build();
  RunTo(5.6f);
  const auto& q = hub->qualitySettings_Database;
  EXPECT_EQ(q, QualitySettings_Database(5, 0, 4, 4, 2, 0, 3, 1, 1, 0, 1));
  EXPECT_EQ(quality->ActivePresetIndx, 5) << "the custom entry";
}

// Reflections are off below level 4 and on at it: the row's slider has just those two positions,
// so it never stands three quarters along while the row reads Off, and moving it stores 0 or 4.
TEST_F(QualityPage, TheReflectionsSliderIsOffOrOn) {
  Build();
  AddWidgets();
  quality->Resolution_LvLs = {"Off", "Off", "Off", "Off", "On"};
  quality->ResolutionSlider = GameObject::Create("ResolutionSlider")->AddComponent<Slider>();
  quality->ResolutionSlider->maxValue = 1;
  quality->ResolutionText = GameObject::Create("ResolutionText")->AddComponent<Text>();
  RunTo(4.1f);
  for (int level : {0, 3, 4}) {
    quality->ActiveResolutionLvL = level;
    quality->ActivateSelectionsDataNow = true;
    Run(0.1f);
    EXPECT_FLOAT_EQ(quality->ResolutionSlider->value, level == 4 ? 1.0f : 0.0f) << level;
    EXPECT_EQ(quality->ResolutionText->text, level == 4 ? "On" : "Off") << level;
  }
  for (float position : {1.0f, 0.0f}) {
    quality->ResolutionSlider->SetValueWithoutNotify(position);
    quality->QualitySettings_Resolution();
    EXPECT_EQ(quality->qualitySettings_Database.Resolution_Indx, position == 1.0f ? 4 : 0);
  }
}
