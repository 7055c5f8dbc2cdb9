#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shell/settings/QualitySettings_Database.h"
#include "game/shell/ui/ButtonSwitcher.h"

namespace velmora {

// The graphics page of the settings menu and owner of the quality part of the settings record:
// presets with a custom mix, ten single options, the first-time preset cards, and the device
// tier that caps the presets and, on low and mid devices, locks the single options. The page
// only edits and saves; the hub applies the values when the menu closes.
class QualitySettings_Master : public Component {
 public:
  using Part = QualitySettings_Database;

  // One preset: its label key and the six option values it sets.
  struct PresetsProfile {
    std::string Preset_Lvl;
    int Quality_Indx = 0;
    int Resolution_Indx = 0;
    int ShadownQuality_Indx = 0;
    int RenderBais_Indx = 0;
    int FoliageQuality_Indx = 0;
    int Smoke_Indx = 0;
    VELMORA_FIELDS(PresetsProfile, Preset_Lvl, Quality_Indx, Resolution_Indx, ShadownQuality_Indx, RenderBais_Indx,
                   FoliageQuality_Indx, Smoke_Indx)
  };
  enum class AndroidTier { Low = 0, Mid = 1, High = 2 };

  static constexpr int kSixtyCapPreset = 2;

  static inline Ref<QualitySettings_Master> instance;

  Part qualitySettings_Database;
  int ActivePresetIndx = 2;
  int presetIndx = 2;
  int MaxPresetIndx = 0;
  int ActiveQualityLvL = 0, ActiveResolutionLvL = 0, ActiveShadowQualityLvL = 0, ActiveRenderDistanceLvL = 0;
  bool isQuality_LiveChanging = false, isResolution_LiveChanging = false, isShadowQuality_LiveChanging = false,
       isRenderDistance_LiveChanging = false;
  int ActiveFoliageQualityIndx = 0, FoliageQualityIndx = 0;
  int ActiveSmokeQualityIndx = 0, SmokeQualityIndx = 0;
  int ActiveFPSLimitsIndx = 0, FpsLimitsIndx = 0;
  int ActiveFPSIndx = 0, ActiveMotionBlurIndx = 0, ActiveAntiAliasingIndx = 0;
  std::string cpu, gpu;
  int ram = 0;
  bool GetQualitySettingsDataNow = false;
  bool ActivateSelectionsDataNow = false;
  bool QualitySettings_Setup_PresetLvL_OnStart_Now = false;
  bool Trigger_SetupPresetsLvlNow = false;
  bool Trigger_LockQualitySettingsNow = false;
  bool LockQualitySettingsNow = false;

  std::vector<PresetsProfile> Presets;
  std::vector<std::string> Quality_LvLs, Resolution_LvLs, ShadowQuality_LvLs, RenderDistance_LvLs, Foliage, Smoke,
      FPSLimits, DeviceDemands_LvLs;
  std::vector<float> DeviceDemands_Percentage;
  std::vector<float> RenderDistanceLODBais;
  std::vector<float> FoliageValues;
  float postExposureValue = 1.0f;

  Ref<RectTransform> QualitySettings_ScrollList;
  std::vector<Ref<GameObject>> FirstTimePresets;
  Ref<GameObject> LeftArrow, RightArrow;
  Ref<Text> PresetsText;
  Ref<Image> DeviceDemandsBar;
  Ref<Text> DeviceDemandsText, DeviceDemandsPercentageText;
  Ref<Slider> QualitySlider, ResolutionSlider, ShadowQualitySlider, RenderDistanceSlider;
  Ref<Text> QualityText, ResolutionText, ShadowQualityText, RenderDistanceText;
  Ref<Text> QualityLabelText, ResolutionLabelText, ShadowQualityLabelText, RenderDistanceLabelText;
  std::vector<Ref<Image>> QualitySliderImages, ResolutionSliderImages, ShadowQualitySliderImages,
      RenderDistanceSliderImages;
  Ref<Text> FoliageText, FoliageLabelText;
  std::vector<Ref<Button>> FoliageButtons;
  Ref<Text> SmokeText, SmokeLabelText;
  std::vector<Ref<Button>> SmokeButtons;
  Ref<Text> FPSLimitsText, FpsLimitsLabelText;
  std::vector<Ref<Button>> FpsLimitsButtons;
  std::vector<Ref<ButtonSwitcher>> FPSButtons;
  std::vector<Ref<ButtonSwitcher>> MotionBlurButtons;
  Ref<Text> MotionBlurLabelText;
  std::vector<Ref<GameObject>> MotionBlurButtonsObjects;
  std::vector<Ref<ButtonSwitcher>> AntiAliasingButtons;
  Ref<Text> AntiAliasingLabelText;
  std::vector<Ref<GameObject>> AntiAliasingButtonsObjects;

  VELMORA_FIELDS(QualitySettings_Master, ActivePresetIndx, presetIndx, MaxPresetIndx, ActiveQualityLvL,
                 ActiveResolutionLvL, ActiveShadowQualityLvL, ActiveRenderDistanceLvL, ActiveFoliageQualityIndx,
                 ActiveSmokeQualityIndx, ActiveFPSLimitsIndx, ActiveFPSIndx, ActiveMotionBlurIndx,
                 ActiveAntiAliasingIndx, cpu, gpu, ram, GetQualitySettingsDataNow, ActivateSelectionsDataNow,
                 QualitySettings_Setup_PresetLvL_OnStart_Now, Trigger_SetupPresetsLvlNow,
                 Trigger_LockQualitySettingsNow, LockQualitySettingsNow, Presets, Quality_LvLs, Resolution_LvLs,
                 ShadowQuality_LvLs, RenderDistance_LvLs, Foliage, Smoke, FPSLimits, DeviceDemands_LvLs,
                 DeviceDemands_Percentage, RenderDistanceLODBais, FoliageValues, postExposureValue,
                 QualitySettings_ScrollList, FirstTimePresets, LeftArrow, RightArrow, PresetsText, DeviceDemandsBar,
                 DeviceDemandsText, DeviceDemandsPercentageText, QualitySlider, ResolutionSlider, ShadowQualitySlider,
                 RenderDistanceSlider, QualityText, ResolutionText, ShadowQualityText, RenderDistanceText,
                 QualityLabelText, ResolutionLabelText, ShadowQualityLabelText, RenderDistanceLabelText,
                 QualitySliderImages, ResolutionSliderImages, ShadowQualitySliderImages, RenderDistanceSliderImages,
                 FoliageText, FoliageLabelText, FoliageButtons, SmokeText, SmokeLabelText, SmokeButtons, FPSLimitsText,
                 FpsLimitsLabelText, FpsLimitsButtons, FPSButtons, MotionBlurButtons, MotionBlurLabelText,
                 MotionBlurButtonsObjects, AntiAliasingButtons, AntiAliasingLabelText, AntiAliasingButtonsObjects)
  VELMORA_ACTIONS(QualitySettings_Master, Settings_QualitySettingsGo, QualitySettings_PresetLvL_Next,
                  QualitySettings_PresetLvL_Previous, QualitySettings_QualityLvL, QualitySettings_Resolution,
                  QualitySettings_ShadowQualityLvL, QualitySettings_RenderDistance,
                  QualitySettings_FoliageQualityLvL_Next, QualitySettings_FoliageQualityLvL_Previous,
                  QualitySettings_SmokeQualityLvL_Next, QualitySettings_SmokeQualityLvL_Previous,
                  QualitySettings_FPSLimits_Next, QualitySettings_FPSLimits_Previous, QualitySettings_FPS,
                  QualitySettings_MotionBlur, QualitySettings_AntiAliasing, QualitySettings_PresetLvL_OnStart,
                  QualitySettings_PresetLvL_OnStart_Confirm)

  void Settings_QualitySettingsGo();
  void QualitySettings_PresetLvL_Next();
  void QualitySettings_PresetLvL_Previous();
  void QualitySettings_QualityLvL();
  void QualitySettings_Resolution();
  void QualitySettings_ShadowQualityLvL();
  void QualitySettings_RenderDistance();
  void QualitySettings_FoliageQualityLvL_Next();
  void QualitySettings_FoliageQualityLvL_Previous();
  void QualitySettings_SmokeQualityLvL_Next();
  void QualitySettings_SmokeQualityLvL_Previous();
  void QualitySettings_FPSLimits_Next();
  void QualitySettings_FPSLimits_Previous();
  void QualitySettings_FPS(int index);
  void QualitySettings_MotionBlur(int index);
  void QualitySettings_AntiAliasing(int index);
  void QualitySettings_PresetLvL_OnStart(int index);
  void QualitySettings_PresetLvL_OnStart_Confirm();

  // The device tier from what the device reports: the graphics and processor names (matched
  // lower-cased) and the memory in megabytes.
  static AndroidTier DetectAndroidTier(const std::string& cpu, const std::string& gpu, int ramMegabytes);
  // The index of the custom entry (the last preset).
  int CustomPresetIndx() const { return static_cast<int>(Presets.size()) - 1; }
  // The highest preset the arrows and a stored value may reach: the device cap, never the
  // custom entry.
  int TopPresetIndx() const;
  // Writes preset index's six values into part (its preset index left as it is); false where
  // there is no such preset.
  bool CopyPreset(int index, Part& part) const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void LoadStep();
  void DisplayRefresh();
  void PresetApplication();
  void TierPass();
  void LockOptions();
  void DetectTier();
  void TierWaitEnded();
  // Copies a preset's six values into the page.
  void TakePreset(int index);
  // Row r of the slider table (quality, resolution, shadow, render distance) was moved.
  void SliderMoved(int r);
  // Row r of the cycling table (foliage, smoke) steps on or back.
  void Cycle(int r, bool next);
  void StepFpsLimit(bool next);
  void MarkCustomIfChanged(int value, int PresetsProfile::*field);
  // Hands the part to the hub and asks for a save (and, unless told, a refresh of the page).
  void Store(bool refresh = true);
  void StorePresetFields();
  // Brings stored indices inside the page's lists and under the device cap.
  void CheckPart();
  const PresetsProfile* PresetAt(int index) const;
};

}  // namespace velmora
