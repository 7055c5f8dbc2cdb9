#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/platform/DeviceInfo.h"
#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/settings/AudioSettings_Master.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "support/EngineFixture.h"

// The settings hub and its five pages on their own, headless, with the account's settings
// folder in the test's data folder. The pages carry small lists of their own, so a case can
// tell stored values from first-run ones.
class SettingsPagesFixture : public EngineFixture {
 protected:
  std::string Folder() const { return dataDir + "/Resources/guest//Settings/"; }
  std::string File() const { return Folder() + "Settings.json"; }

  // A device of the highest tier unless a case says otherwise.
  void SetUp() override {
    EngineFixture::SetUp();
    velmora::DeviceInfo::SetSystemMemorySize(16384);
  }
  void TearDown() override {
    velmora::DeviceInfo::SetSystemMemorySize(0);
    EngineFixture::TearDown();
  }

  // Builds the objects; the hub's first frame is the next step.
  void Build() {
    auto* paths = velmora::GameObject::Create("Paths")->AddComponent<velmora::Paths_Master>();
    paths->Settings_Database_Path = Folder();
    velmora::GameObject* masters = velmora::GameObject::Create("Masters");
    hub = masters->AddComponent<velmora::Settings_Master>();
    quality = masters->AddComponent<velmora::QualitySettings_Master>();
    for (int i = 0; i < 5; ++i)
      quality->Presets.push_back({"Preset" + std::to_string(i), i, i, i, i % 3, i % 3, i % 4});
    quality->Presets.push_back({"Custom", 0, 0, 0, 0, 0, 0});
    quality->Quality_LvLs = quality->Resolution_LvLs = quality->ShadowQuality_LvLs = {"L0", "L1", "L2", "L3", "L4"};
    quality->RenderDistance_LvLs = quality->Foliage = {"Near", "Mid", "Far"};
    quality->RenderDistanceLODBais = {0.5f, 1.0f, 2.0f};
    quality->FoliageValues = {0.5f, 1.0f, 1.5f};
    quality->Smoke = {"Off", "Low", "Mid", "High"};
    quality->FPSLimits = {"30", "60"};
    quality->ActivePresetIndx = 2;
    quality->ActiveQualityLvL = quality->ActiveResolutionLvL = quality->ActiveShadowQualityLvL = 2;
    quality->ActiveRenderDistanceLvL = quality->ActiveFoliageQualityIndx = quality->ActiveSmokeQualityIndx = 2;
    gameplay = masters->AddComponent<velmora::GameplaySettings_Master>();
    gameplay->UnitTypes = {"Metric", "Miles"};
    gameplay->FollowingCameraSensitivityLvls = {"S0", "S1", "S2", "S3", "S4"};
    audio = masters->AddComponent<velmora::AudioSettings_Master>();
    controls = masters->AddComponent<velmora::ControlsSettings_Master>();
    controls->GearboxTypes = {"Manual", "Automatic"};
    language = masters->AddComponent<velmora::LanguageSettings_Master>();
    language->languagesKeys = {"ar", "en", "ur"};
  }

  // A stored settings file that differs from every first-run value.
  velmora::Settings_Database Stored() const {
    return velmora::Settings_Database(velmora::QualitySettings_Database(4, 4, 4, 4, 1, 1, 3, 1, 1, 1, 1),
                                      velmora::GameplaySettings_Database(1, 0, 0, 4),
                                      velmora::ControlsSettings_Database(3, 1.0f, 1, 1, 1),
                                      velmora::AudioSettings_Database(0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.9f, 0.8f, 0.7f,
                                                                      0.6f, 0.25f),
                                      velmora::LanguagesSettings_Database(0));
  }
  void Store(const velmora::Settings_Database& record) {
    velmora::Files::CreateDirectories(Folder());
    ASSERT_TRUE(velmora::SaveFile::Write(File(), record));
  }
  velmora::Settings_Database ReadBack() const {
    velmora::Settings_Database r;
    EXPECT_EQ(velmora::SaveFile::Read(File(), r), velmora::LoadResult::Loaded);
    return r;
  }
  // Steps frames of 1/60 s up to the given time since the hub's first frame.
  void RunTo(float seconds) {
    while (clock + 1e-4f < seconds) {
      engine->Step(1.0f / 60.0f);
      clock += 1.0f / 60.0f;
    }
  }

  velmora::Settings_Master* hub = nullptr;
  velmora::QualitySettings_Master* quality = nullptr;
  velmora::GameplaySettings_Master* gameplay = nullptr;
  velmora::AudioSettings_Master* audio = nullptr;
  velmora::ControlsSettings_Master* controls = nullptr;
  velmora::LanguageSettings_Master* language = nullptr;
  float clock = 0.0f;
};
