/*
 * Runs the quality page by keeping three sets of values in step: the stored part, the indices the
 * page shows and the preset profiles. Update loads the part into the page, redraws it, applies a
 * requested preset and then handles the device tier, with flags deciding which steps run. Input
 * handlers go the other way: they change the page's indices, copy them into the part and call
 * Store, which hands the part to the hub for saving. Tables of member pointers let one loop treat
 * similar options alike.
 */
#include "game/shell/settings/QualitySettings_Master.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextCase.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/session/HomeSession.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(QualitySettings_Master);

namespace {
using Q = QualitySettings_Master;
using Part = Q::Part;
using Preset = Q::PresetsProfile;

// The slider options: quality, resolution (probe), shadow quality, render distance.
struct SliderRow {
  // The row holds pointers to members, not values: this->*r.active reaches the page's index and
  // p.*r.field the same option in a stored part. A new slider option needs one more table row and
  // a handler that passes its row number.
  Ref<Slider> Q::*slider;
  Ref<Text> Q::*valueText;
  Ref<Text> Q::*labelText;
  std::vector<Ref<Image>> Q::*images;
  std::vector<std::string> Q::*labels;
  // Holds a level, not a slider position; the two differ on an on/off row.
  int Q::*active;
  // True for a short time after the slider moves, during which DisplayRefresh leaves the row
  // alone.
  bool Q::*live;
  int Part::*field;
  int Preset::*presetField;
  // An on/off row: its slider has two positions, off for every level below this one and on for
  // it (reflections: levels 0 to 3 show no reflections, 4 shows them); 0 for a graded row.
  int onLevel = 0;

  // With onLevel 4, level 3 gives position 0 and level 4 gives position 1. The way back loses
  // detail: position 0 becomes level 0, so a stored 3 turns into 0 once the slider is moved to
  // off.
  int Position(int level) const { return onLevel == 0 ? level : (level >= onLevel ? 1 : 0); }
  int Level(int position) const { return onLevel == 0 ? position : (position >= 1 ? onLevel : 0); }
};
// The order matters, because the slider handlers pass their row number, 0 to 3, to SliderMoved.
// The resolution row switches on at level 4, so its label list needs at least five entries or
// clamping would pull that level below the switching point.
const SliderRow kSliders[] = {
    {&Q::QualitySlider, &Q::QualityText, &Q::QualityLabelText, &Q::QualitySliderImages, &Q::Quality_LvLs,
     &Q::ActiveQualityLvL, &Q::isQuality_LiveChanging, &Part::QualityLvl_Indx, &Preset::Quality_Indx},
    {&Q::ResolutionSlider, &Q::ResolutionText, &Q::ResolutionLabelText, &Q::ResolutionSliderImages, &Q::Resolution_LvLs,
     &Q::ActiveResolutionLvL, &Q::isResolution_LiveChanging, &Part::Resolution_Indx, &Preset::Resolution_Indx, 4},
    {&Q::ShadowQualitySlider, &Q::ShadowQualityText, &Q::ShadowQualityLabelText, &Q::ShadowQualitySliderImages,
     &Q::ShadowQuality_LvLs, &Q::ActiveShadowQualityLvL, &Q::isShadowQuality_LiveChanging, &Part::ShadowQualityLvl_Indx,
     &Preset::ShadownQuality_Indx},
    {&Q::RenderDistanceSlider, &Q::RenderDistanceText, &Q::RenderDistanceLabelText, &Q::RenderDistanceSliderImages,
     &Q::RenderDistance_LvLs, &Q::ActiveRenderDistanceLvL, &Q::isRenderDistance_LiveChanging,
     &Part::RenderDistance_Indx, &Preset::RenderBais_Indx},
};

// The cycling options: foliage and smoke.
struct CycleRow {
  Ref<Text> Q::*text;
  Ref<Text> Q::*labelText;
  std::vector<Ref<Button>> Q::*buttons;
  std::vector<std::string> Q::*labels;
  int Q::*active;
  // The index that Cycle steps and the page displays. The code here sets it together with the
  // active one, so the two stay equal.
  int Q::*working;
  int Part::*field;
  int Preset::*presetField;
};
// Row 0 is foliage and row 1 is smoke; the Next and Previous handlers pass these numbers to Cycle.
const CycleRow kCycles[] = {
    {&Q::FoliageText, &Q::FoliageLabelText, &Q::FoliageButtons, &Q::Foliage, &Q::ActiveFoliageQualityIndx,
     &Q::FoliageQualityIndx, &Part::FoliageQuality_Indx, &Preset::FoliageQuality_Indx},
    {&Q::SmokeText, &Q::SmokeLabelText, &Q::SmokeButtons, &Q::Smoke, &Q::ActiveSmokeQualityIndx, &Q::SmokeQualityIndx,
     &Part::SmokeQuality_Indx, &Preset::Smoke_Indx},
};

// The on/off rows that the page marks by index: counter, motion blur, anti-aliasing.
struct ButtonRow {
  std::vector<Ref<ButtonSwitcher>> Q::*buttons;
  int Q::*active;
};
const ButtonRow kButtonRows[] = {
    {&Q::FPSButtons, &Q::ActiveFPSIndx},
    {&Q::MotionBlurButtons, &Q::ActiveMotionBlurIndx},
    {&Q::AntiAliasingButtons, &Q::ActiveAntiAliasingIndx},
};

int Count(const std::vector<std::string>& list) { return static_cast<int>(list.size()); }

// The search is case-sensitive and the parts are in lower case, so the name must be lowered first,
// as DetectAndroidTier does.
bool ContainsAny(const std::string& name, std::initializer_list<const char*> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return name.find(p) != std::string::npos; });
}

void Tint(const Ref<Text>& t, const Color& c) {
  if (t) t->color = c;
}
}  // namespace

// The first page to wake becomes the shared instance; a later one does not replace it.
void QualitySettings_Master::Awake() {
  if (!instance) instance = this;
}

void QualitySettings_Master::Start() {
  // The part is seeded from the page's own indices, so the first LoadStep has usable numbers even
  // if nothing else has filled the part. The arguments must keep the constructor's order.
  qualitySettings_Database = Part(ActivePresetIndx, ActiveQualityLvL, ActiveResolutionLvL, ActiveShadowQualityLvL,
                                  ActiveRenderDistanceLvL, ActiveFoliageQualityIndx, ActiveSmokeQualityIndx,
                                  ActiveFPSLimitsIndx, ActiveFPSIndx, ActiveMotionBlurIndx, ActiveAntiAliasingIndx);
  GetQualitySettingsDataNow = true;
  // The preset count stands for no cap, since it lies above the last index in the list. TierPass
  // lowers it to 1 or 2 on weaker devices.
  MaxPresetIndx = static_cast<int>(Presets.size());
  // The demand bar shows its fill amount (documents cannot name an image's kind).
  if (DeviceDemandsBar) DeviceDemandsBar->type = Image::Type::Filled;
  Invoke(4.0f, [this] { TierWaitEnded(); });
}

// Loading comes before drawing so that new values show in the same frame. TierPass comes last, so
// a preset it requests is applied by PresetApplication on the next Update.
void QualitySettings_Master::Update() {
  LoadStep();
  DisplayRefresh();
  PresetApplication();
  TierPass();
}

// Gives null outside the list, including for an empty list, and callers then skip the preset's
// values.
const QualitySettings_Master::PresetsProfile* QualitySettings_Master::PresetAt(int index) const {
  return OptionLists::Inside(index, static_cast<int>(Presets.size())) ? &Presets[static_cast<size_t>(index)] : nullptr;
}

// The highest preset the arrows may reach: below the custom mix and not above the cap. With the
// custom mix at 5, a cap of 6 gives 4 and a cap of 2 gives 2. The outer max keeps the result from
// going negative when the list is empty.
int QualitySettings_Master::TopPresetIndx() const {
  return std::max(0, std::min(MaxPresetIndx, CustomPresetIndx() - 1));
}

// Writes the slider and cycling options into a part without touching the page. The frame limit and
// the on/off options are not part of a preset and keep their values; on a bad index the part is
// unchanged.
bool QualitySettings_Master::CopyPreset(int index, Part& part) const {
  const PresetsProfile* p = PresetAt(index);
  if (!p) return false;
  for (const SliderRow& r : kSliders) part.*r.field = p->*r.presetField;
  for (const CycleRow& r : kCycles) part.*r.field = p->*r.presetField;
  return true;
}

// Stored indices come from older builds, other devices and downloads: each is brought inside
// its list, and on a capped device a preset above the cap (the custom mix included) becomes
// the cap preset with its values.
void QualitySettings_Master::CheckPart() {
  Part& p = qualitySettings_Database;
  const Part before = p;
  p.PresetLvl_Indx = OptionLists::Clamp(p.PresetLvl_Indx, static_cast<int>(Presets.size()));
  const bool capped = MaxPresetIndx < CustomPresetIndx();
  // With a cap of 2, a stored preset 4 becomes 2 and takes that preset's values. A stored preset 1
  // keeps its own.
  if (capped && p.PresetLvl_Indx > TopPresetIndx()) {
    p.PresetLvl_Indx = TopPresetIndx();
    CopyPreset(p.PresetLvl_Indx, p);
  }
  // This follows the preset copy, so values taken from a profile are brought inside the label
  // lists too.
  for (const SliderRow& r : kSliders) p.*r.field = OptionLists::Clamp(p.*r.field, Count(this->*r.labels));
  for (const CycleRow& r : kCycles) p.*r.field = OptionLists::Clamp(p.*r.field, Count(this->*r.labels));
  // Render distance and foliage index a value table as well as their labels, so the second clamp
  // fits them to the shorter list. With five labels and four values, index 4 becomes 3.
  p.RenderDistance_Indx = OptionLists::Clamp(p.RenderDistance_Indx, static_cast<int>(RenderDistanceLODBais.size()));
  p.FoliageQuality_Indx = OptionLists::Clamp(p.FoliageQuality_Indx, static_cast<int>(FoliageValues.size()));
  p.FpsLimit_Indx = OptionLists::Clamp(p.FpsLimit_Indx, Count(FPSLimits));
  // A count of 2 limits these switches to 0 or 1.
  p.FPS_Indx = OptionLists::Clamp(p.FPS_Indx, 2);
  p.MotionBlur_Indx = OptionLists::Clamp(p.MotionBlur_Indx, 2);
  p.AntiAliasing_Indx = OptionLists::Clamp(p.AntiAliasing_Indx, 2);
  if (p == before) return;
  Log::Warning("quality settings: stored values outside their lists or above the device's presets were corrected");
  // The hub gets the corrected values, but no save is requested here; they reach the file with a
  // later save.
  if (Settings_Master* hub = Settings_Master::instance.get()) hub->qualitySettings_Database = p;
}

// Moves a checked part onto the page. Whoever replaces the part must set the flag again, or the
// page keeps its old indices.
void QualitySettings_Master::LoadStep() {
  if (!GetQualitySettingsDataNow) return;
  CheckPart();
  const Part& p = qualitySettings_Database;
  // Active and working indices are set together so the next arrow press steps from the loaded
  // value.
  ActivePresetIndx = presetIndx = p.PresetLvl_Indx;
  for (const SliderRow& r : kSliders) this->*r.active = p.*r.field;
  for (const CycleRow& r : kCycles) this->*r.active = this->*r.working = p.*r.field;
  ActiveFPSLimitsIndx = FpsLimitsIndx = p.FpsLimit_Indx;
  ActiveFPSIndx = p.FPS_Indx;
  ActiveMotionBlurIndx = p.MotionBlur_Indx;
  ActiveAntiAliasingIndx = p.AntiAliasing_Indx;
  GetQualitySettingsDataNow = false;
  ActivateSelectionsDataNow = true;
}

// The request flag is left set, so the page is redrawn on later Updates too. That is why the steps
// below must be harmless when repeated.
void QualitySettings_Master::DisplayRefresh() {
  if (!ActivateSelectionsDataNow) return;
  // This loop runs before the check for a shut page, so the switchers get their marks even while
  // the menu is hidden. The button whose position equals the active index is asked to select
  // itself and the others to clear.
  for (const ButtonRow& row : kButtonRows) {
    const auto& buttons = this->*row.buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
      ButtonSwitcher* b = buttons[i].get();
      if (!b) continue;
      if (static_cast<int>(i) == this->*row.active)
        b->OptionManualSelection = true;
      else
        b->OptionManualDisable = true;
    }
  }
  // Texts, sliders and arrows wait while the page is shut: opening it sets them at once.
  const Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  // If the shared interface or its menu is absent, drawing goes on, since only a menu known to be
  // inactive stops it.
  if (ui && ui->QualitySettingsMenu && !ui->QualitySettingsMenu->activeInHierarchy()) return;

  const PresetsProfile* active = PresetAt(ActivePresetIndx);
  if (active) OptionLists::ShowKey(PresetsText, active->Preset_Lvl);

  // The custom mix has no demand figure, so the demand text, bar and colour keep what the last
  // named preset showed.
  if (ActivePresetIndx >= 0 && ActivePresetIndx < CustomPresetIndx()) {
    OptionLists::ShowKey(DeviceDemandsText, OptionLists::At(DeviceDemands_LvLs, ActivePresetIndx));
    const float demand = OptionLists::Inside(ActivePresetIndx, static_cast<int>(DeviceDemands_Percentage.size()))
                             ? DeviceDemands_Percentage[static_cast<size_t>(ActivePresetIndx)]
                             : 0.0f;
    if (DeviceDemandsBar) DeviceDemandsBar->fillAmount = demand;
    // The table holds fractions: 0.75 fills three quarters of the bar and reads "75%".
    OptionLists::ShowPlain(DeviceDemandsPercentageText, NumberFormat::Format(demand * 100.0, "0.##") + "%");
    if (GameThemes_Master* themes = GameThemes_Master::instance.get(); themes && ActivePresetIndx <= 4) {
      // Presets 0 to 2 are white, 3 is orange and 4 is red; the check above leaves the colour
      // alone for higher ones.
      const Color c = ActivePresetIndx <= 2   ? themes->WhiteColor
                      : ActivePresetIndx == 3 ? themes->OrangeColor
                                              : themes->RedColor;
      Tint(DeviceDemandsText, c);
      Tint(DeviceDemandsPercentageText, c);
      if (DeviceDemandsBar) DeviceDemandsBar->color = c;
    }
  }

  // The arrows stop at the device's cap: the right one is hidden there, not left dead.
  const int top = TopPresetIndx();
  // With a top of 2, preset 0 shows only the right arrow, 1 shows both and 2 only the left. The
  // custom mix lies above the top and also shows only the left. With a top of 0, preset 0 shows
  // neither.
  if (ActivePresetIndx < top) {
    if (LeftArrow) LeftArrow->SetActive(ActivePresetIndx > 0);
    if (RightArrow) RightArrow->SetActive(true);
  } else {
    if (RightArrow) RightArrow->SetActive(false);
    if (LeftArrow) LeftArrow->SetActive(top > 0 || ActivePresetIndx > 0);
  }

  for (const SliderRow& r : kSliders) {
    // A slider just moved is skipped so that this redraw does not pull the handle to a whole
    // position under the player's finger.
    if (this->*r.live) continue;
    const int v = this->*r.active;
    // The silent setter matters: a notifying one could call the slider's handler, which stores the
    // value and may mark the preset as custom.
    if (Slider* s = (this->*r.slider).get()) s->SetValueWithoutNotify(static_cast<float>(r.Position(v)));
    OptionLists::ShowKey(this->*r.valueText, OptionLists::At(this->*r.labels, v));
  }
  for (const CycleRow& r : kCycles)
    OptionLists::ShowKey(this->*r.text, OptionLists::At(this->*r.labels, this->*r.working));
  OptionLists::ShowPlain(FPSLimitsText, OptionLists::At(FPSLimits, FpsLimitsIndx));

}

// Applies a requested preset to the page only. The stored part is not written here; on the first
// run that waits for the confirm handler.
void QualitySettings_Master::PresetApplication() {
  if (!QualitySettings_Setup_PresetLvL_OnStart_Now) return;
  ActivePresetIndx = presetIndx;
  if (const PresetsProfile* p = PresetAt(presetIndx)) OptionLists::ShowKey(PresetsText, p->Preset_Lvl);
  TakePreset(presetIndx);
  // Medium, the first-run preset, and above keep the first-run 60 cap; the two lowest run at 30.
  ActiveFPSLimitsIndx = FpsLimitsIndx = presetIndx >= kSixtyCapPreset ? 1 : 0;
  QualitySettings_Setup_PresetLvL_OnStart_Now = false;
}

// The first-frame wait and a restart's wait end alike. The working preset is left where the
// page shows it (setting it to 0 would make the next arrow step from the lowest preset).
void QualitySettings_Master::TierWaitEnded() { Trigger_LockQualitySettingsNow = true; }

// A restart request begins a wait, and the end of a wait begins detection. The flags are cleared
// here, so one request leads to one detection.
void QualitySettings_Master::TierPass() {
  if (Trigger_SetupPresetsLvlNow) {
    Invoke(2.0f, [this] { TierWaitEnded(); });
    Trigger_SetupPresetsLvlNow = false;
  }
  if (Trigger_LockQualitySettingsNow) {
    DetectTier();
    const AndroidTier tier = DetectAndroidTier(cpu, gpu, ram);
    // A high tier keeps the cap and the preset as they are; low sets both to 1 and mid sets both
    // to 2.
    if (tier != AndroidTier::High) {
      MaxPresetIndx = presetIndx = tier == AndroidTier::Low ? 1 : 2;
      QualitySettings_Setup_PresetLvL_OnStart_Now = true;
      LockQualitySettingsNow = true;
      // The cap must already be lowered at this point, because CheckPart uses it to bring down a
      // stored preset that is too high.
      CheckPart();
    }
    Log::Info("quality settings: device tier ", static_cast<int>(tier), " (", ram, " MB, graphics \"", gpu, "\")");
    // Until this timer fires, LockOptions runs again on each Update and reapplies its grey and
    // disabled states over other writes. Nothing in the lock is undone when the flag falls.
    Invoke(0.25f, [this] { LockQualitySettingsNow = false; });
    Trigger_LockQualitySettingsNow = false;
  }
  if (LockQualitySettingsNow) LockOptions();
}

// The results are kept in members so that the decision and the log line use the same readings.
void QualitySettings_Master::DetectTier() {
  cpu = DeviceInfo::processorType();
  gpu = DeviceInfo::graphicsDeviceName();
  ram = DeviceInfo::systemMemorySize();
}

// Names are matched by part, so a longer device name still matches. An empty or unknown name
// matches nothing, and memory alone then decides.
QualitySettings_Master::AndroidTier QualitySettings_Master::DetectAndroidTier(const std::string& cpu,
                                                                              const std::string& gpu,
                                                                              int ramMegabytes) {
  const std::string g = TextCase::ToLowerInvariant(gpu);
  const std::string c = TextCase::ToLowerInvariant(cpu);
  const bool lowGpu = ContainsAny(
      g, {"adreno 610", "adreno 612", "adreno 616", "adreno 618", "adreno 619", "mali-g51", "mali-g52", "mali-g57"});
  const bool weakCpu = ContainsAny(c, {"sm6225", "snapdragon 680", "sdm680", "snapdragon 662", "snapdragon 665"});
  const bool midGpu = ContainsAny(g, {"adreno 620", "adreno 630", "mali-g68"});
  // The low test comes first, so a mid-range graphics chip with 4096 MB is still low. With
  // unlisted chips, 5600 MB gives low, 7600 MB gives mid and 8192 MB gives high; a device that
  // reports slightly less than its nominal memory can fall one tier.
  if (lowGpu || weakCpu || ramMegabytes < 6144) return AndroidTier::Low;
  if (midGpu || ramMegabytes < 8192) return AndroidTier::Mid;
  return AndroidTier::High;
}

// Greys and disables the detailed options on a capped device. The preset arrows and the
// frame-counter buttons are left out and stay usable.
void QualitySettings_Master::LockOptions() {
  // A cap of 1 leaves the first of the first-run buttons active and a cap of 2 the first two. The
  // row has at most three, hence the limit.
  const int shown = std::min(MaxPresetIndx, 3);
  if (MaxPresetIndx > 0)
    for (size_t i = 0; i < FirstTimePresets.size() && i < 3; ++i)
      if (FirstTimePresets[i]) FirstTimePresets[i]->SetActive(static_cast<int>(i) < shown);

  GameThemes_Master* themes = GameThemes_Master::instance.get();
  const Color gray = themes ? themes->GrayColor : Color::white();
  for (const SliderRow& r : kSliders) {
    if (Slider* s = (this->*r.slider).get()) s->interactable = false;
    Tint(this->*r.valueText, gray);
    Tint(this->*r.labelText, gray);
    for (const Ref<Image>& img : this->*r.images)
      if (img) img->color = gray;
  }
  for (const CycleRow& r : kCycles) {
    Tint(this->*r.text, gray);
    Tint(this->*r.labelText, gray);
    for (const Ref<Button>& b : this->*r.buttons)
      if (b) b->interactable = false;
  }
  Tint(FPSLimitsText, gray);
  Tint(FpsLimitsLabelText, gray);
  for (const Ref<Button>& b : FpsLimitsButtons)
    if (b) b->interactable = false;
  // The lists are taken by address so that the loop does not copy the vectors.
  for (const auto* row : {&MotionBlurButtonsObjects, &AntiAliasingButtonsObjects})
    for (const Ref<GameObject>& o : *row) {
      if (!o) continue;
      if (auto* img = o->GetComponent<Image>()) img->color = gray;
      if (auto* text = o->GetComponentInChildren<Text>(true)) text->color = gray;
      if (auto* b = o->GetComponentInChildren<Button>(true)) b->interactable = false;
      // The switcher is disabled besides the button, as it is a separate component that changes
      // the row's look by itself.
      if (auto* sw = o->GetComponentInChildren<ButtonSwitcher>(true)) sw->SetEnabled(false);
    }
  Tint(MotionBlurLabelText, gray);
  Tint(AntiAliasingLabelText, gray);
}

// The page-side twin of CopyPreset: it changes the shown indices only. A caller that wants the
// preset saved must follow it with StorePresetFields and Store. A bad index changes nothing.
void QualitySettings_Master::TakePreset(int index) {
  const PresetsProfile* p = PresetAt(index);
  if (!p) return;
  for (const SliderRow& r : kSliders) this->*r.active = p->*r.presetField;
  for (const CycleRow& r : kCycles) this->*r.active = this->*r.working = p->*r.presetField;
}

// The hub's part is replaced whole, so callers must update this page's part first. Without a hub
// the change stays on the page and is not saved.
void QualitySettings_Master::Store(bool refresh) {
  if (Settings_Master* hub = Settings_Master::instance.get()) {
    hub->qualitySettings_Database = qualitySettings_Database;
    hub->SaveNewDataNow = true;
  }
  if (refresh) ActivateSelectionsDataNow = true;
}

// Copies the page's preset-driven options back into the part. The frame limit and the on/off
// options are absent because their own handlers write them.
void QualitySettings_Master::StorePresetFields() {
  Part& p = qualitySettings_Database;
  p.PresetLvl_Indx = ActivePresetIndx;
  for (const SliderRow& r : kSliders) p.*r.field = this->*r.active;
  for (const CycleRow& r : kCycles) p.*r.field = this->*r.active;
}

void QualitySettings_Master::Settings_QualitySettingsGo() {
  Settings_Master::OpenPage(Shared_Ui_Master::instance ? Shared_Ui_Master::instance->QualitySettingsMenu.get()
                                                       : nullptr);
  // The list starts at the top whenever the page is opened.
  if (QualitySettings_ScrollList) QualitySettings_ScrollList->anchoredPosition = glm::vec2(0.0f);
  ActivateSelectionsDataNow = true;
  // Drawn at once, not on the next Update, so old texts do not flash. The page must be open first,
  // because DisplayRefresh stops early while the menu is inactive.
  DisplayRefresh();
}

void QualitySettings_Master::QualitySettings_PresetLvL_Next() {
  const int top = TopPresetIndx();
  // Tested before the step: with a top of 4, moving from 3 to 4 hides the right arrow, while
  // moving from 2 to 3 keeps it.
  if (RightArrow) RightArrow->SetActive(presetIndx < top - 1);
  if (LeftArrow) LeftArrow->SetActive(true);
  if (presetIndx < top) ++presetIndx;
  ActivePresetIndx = presetIndx;
  if (const PresetsProfile* p = PresetAt(presetIndx)) {
    OptionLists::ShowKey(PresetsText, p->Preset_Lvl);
    TakePreset(presetIndx);
  }
  StorePresetFields();
  Store();
}

void QualitySettings_Master::QualitySettings_PresetLvL_Previous() {
  // An index above the top, such as a loaded custom mix, is brought into the arrows' range before
  // the step.
  presetIndx = std::min(presetIndx, TopPresetIndx());
  if (presetIndx > 0) {
    if (RightArrow) RightArrow->SetActive(true);
    --presetIndx;
  }
  // Tested after the step, so reaching preset 0 hides the left arrow.
  if (LeftArrow) LeftArrow->SetActive(presetIndx > 0);
  ActivePresetIndx = presetIndx;
  if (const PresetsProfile* p = PresetAt(presetIndx)) {
    OptionLists::ShowKey(PresetsText, p->Preset_Lvl);
    TakePreset(presetIndx);
  }
  StorePresetFields();
  Store();
}

// Keeps the preset's name while the new value equals the profile's: if the profile has 2, choosing
// 2 changes nothing and choosing 3 makes the mix custom. Once custom, it stays so even if the
// values match a preset again, until a preset is chosen.
void QualitySettings_Master::MarkCustomIfChanged(int value, int PresetsProfile::*field) {
  const PresetsProfile* active = PresetAt(ActivePresetIndx);
  if (ActivePresetIndx < CustomPresetIndx() && active && active->*field == value) return;
  // The working presetIndx is left alone, so after a change made on preset 2 the next right-arrow
  // press goes to 3.
  ActivePresetIndx = CustomPresetIndx();
  if (const PresetsProfile* custom = PresetAt(ActivePresetIndx)) OptionLists::ShowKey(PresetsText, custom->Preset_Lvl);
}

// Takes a row number of kSliders, which is not range-checked.
void QualitySettings_Master::SliderMoved(int r) {
  const SliderRow& row = kSliders[r];
  Slider* s = (this->*row.slider).get();
  if (!s) return;
  // The slider's fraction is cut off before it becomes a level: 2.7 gives 2 on a graded row, and
  // 1.0 gives level 4 on the resolution row.
  const int value = OptionLists::Clamp(row.Level(static_cast<int>(std::trunc(s->value))), Count(this->*row.labels));
  this->*row.active = value;
  OptionLists::ShowKey(this->*row.valueText, OptionLists::At(this->*row.labels, value));
  this->*row.live = true;
  MarkCustomIfChanged(value, row.presetField);
  // The timer releases the whole table, not just this row, so the end of an earlier move can also
  // release a slider moved a moment ago.
  Invoke(0.05f, [this] {
    for (const SliderRow& each : kSliders) this->*each.live = false;
  });
  // This must follow MarkCustomIfChanged, which may have just changed the active preset to the
  // custom one.
  qualitySettings_Database.PresetLvl_Indx = ActivePresetIndx;
  qualitySettings_Database.*row.field = value;
  Store();
}

void QualitySettings_Master::QualitySettings_QualityLvL() { SliderMoved(0); }
void QualitySettings_Master::QualitySettings_Resolution() { SliderMoved(1); }
void QualitySettings_Master::QualitySettings_ShadowQualityLvL() { SliderMoved(2); }
void QualitySettings_Master::QualitySettings_RenderDistance() { SliderMoved(3); }

// Steps one cycling option with wrap-around: with three labels, Next from 2 gives 0 and Previous
// from 0 gives 2.
void QualitySettings_Master::Cycle(int r, bool next) {
  const CycleRow& row = kCycles[r];
  const int count = Count(this->*row.labels);
  // A reference, so the step below changes the page's own index and not a copy.
  int& working = this->*row.working;
  working = next ? OptionLists::Next(working, count) : OptionLists::Previous(working, count);
  this->*row.active = working;
  MarkCustomIfChanged(working, row.presetField);
  qualitySettings_Database.PresetLvl_Indx = ActivePresetIndx;
  qualitySettings_Database.*row.field = working;
  Store();
}

void QualitySettings_Master::QualitySettings_FoliageQualityLvL_Next() { Cycle(0, true); }
void QualitySettings_Master::QualitySettings_FoliageQualityLvL_Previous() { Cycle(0, false); }
void QualitySettings_Master::QualitySettings_SmokeQualityLvL_Next() { Cycle(1, true); }
void QualitySettings_Master::QualitySettings_SmokeQualityLvL_Previous() { Cycle(1, false); }

// The frame-rate cap cycles without touching the preset.
void QualitySettings_Master::StepFpsLimit(bool next) {
  const int count = Count(FPSLimits);
  // The working index wraps at both ends of the limit list, and an empty list gives 0.
  ActiveFPSLimitsIndx = FpsLimitsIndx =
      next ? OptionLists::Next(FpsLimitsIndx, count) : OptionLists::Previous(FpsLimitsIndx, count);
  qualitySettings_Database.FpsLimit_Indx = FpsLimitsIndx;
  qualitySettings_Database.PresetLvl_Indx = ActivePresetIndx;
  Store();
}

void QualitySettings_Master::QualitySettings_FPSLimits_Next() { StepFpsLimit(true); }
void QualitySettings_Master::QualitySettings_FPSLimits_Previous() { StepFpsLimit(false); }

void QualitySettings_Master::QualitySettings_FPS(int index) {
  // An index outside the pair is pulled in: 5 becomes 1 and -2 becomes 0.
  ActiveFPSIndx = qualitySettings_Database.FPS_Indx = OptionLists::Clamp(index, 2);
  Store();
}

void QualitySettings_Master::QualitySettings_MotionBlur(int index) {
  ActiveMotionBlurIndx = qualitySettings_Database.MotionBlur_Indx = OptionLists::Clamp(index, 2);
  Store();
}

void QualitySettings_Master::QualitySettings_AntiAliasing(int index) {
  ActiveAntiAliasingIndx = qualitySettings_Database.AntiAliasing_Indx = OptionLists::Clamp(index, 2);
  Store();
}

// Only requests the preset. PresetApplication fills in its options on a following Update, and
// nothing is saved until the choice is confirmed.
void QualitySettings_Master::QualitySettings_PresetLvL_OnStart(int index) {
  // With a cap of 1, a request for preset 3 becomes 1.
  ActivePresetIndx = presetIndx = std::clamp(index, 0, TopPresetIndx());
  QualitySettings_Setup_PresetLvL_OnStart_Now = true;
}

// Saves what the page holds now, so an Update must have run after the choice or the previous
// preset's options would be stored under the new index.
void QualitySettings_Master::QualitySettings_PresetLvL_OnStart_Confirm() {
  StorePresetFields();
  // StorePresetFields leaves out the frame limit, yet PresetApplication chose one with the preset,
  // so it is copied separately.
  qualitySettings_Database.FpsLimit_Indx = ActiveFPSLimitsIndx;
  // Saves without asking for a redraw of the page.
  Store(false);
  if (HomeSession* game = HomeSession::current.get()) game->StartTheGameIntroNow = true;
}

}  // namespace velmora
