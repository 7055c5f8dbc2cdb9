/*
 * Runs the controls page in two directions. Loading checks the part, copies it into the Active
 * fields and asks for a redraw; a player's choice goes from the Active fields through Store into
 * the part and on to the settings hub. Flags carry the work to Update, where loading comes before
 * drawing so that loaded values show in the same frame. Between the two, the tilt step turns the
 * device's attitude into steering and camera roll while a map session runs.
 */
#include "game/shell/controls/ControlsSettings_Master.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/AttitudeSensor.h"
#include "engine/text/NumberFormat.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(ControlsSettings_Master);

namespace {
// Layouts: arrows, steering wheel, tilt, none.
constexpr int kLayouts = 4;
// Position of tilt in the layout list above; the tilt options show only when this index is active.
constexpr int kTiltLayout = 2;

// The button at the active index is marked, the others unmarked.
void Mark(const std::vector<Ref<ButtonSwitcher>>& buttons, int active) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    ButtonSwitcher* b = buttons[i].get();
    // An empty slot is skipped but still counts, so the buttons after it keep their option index.
    if (!b) continue;
    if (static_cast<int>(i) == active)
      b->OptionManualSelection = true;
    else
      b->OptionManualDisable = true;
  }
}

// Keeps one decimal even for whole numbers, so a sensitivity of 2 reads 2.0.
std::string OneDecimal(float v) { return NumberFormat::Format(static_cast<double>(v), "0.0"); }
}  // namespace

void ControlsSettings_Master::Awake() {
  if (!instance) instance = this;
}

// The component's own field values form the first part, which then takes the same path through
// check and load as a stored one.
void ControlsSettings_Master::Start() {
  controlsSettings_Database = Part(ActiveControls_Ui_Indx, ActiveTiltSensetivity, ActiveHorizonTiltIndx,
                                   ActiveGearboxTypeIndx, ActiveClutchIndx);
  GetControlsSettingsDataNow = true;
}

void ControlsSettings_Master::Update() {
  LoadStep();
  TiltStep();
  DisplayRefresh();
}

// Works on the part in place and compares it with a copy taken beforehand, so a valid part causes
// no warning and no write to the hub.
void ControlsSettings_Master::CheckPart() {
  Part& p = controlsSettings_Database;
  const Part before = p;
  p.Controls_Ui_Interface_Indx = OptionLists::Clamp(p.Controls_Ui_Interface_Indx, kLayouts);
  p.HorizonTilt = OptionLists::Clamp(p.HorizonTilt, 2);
  // At least two gearbox types are accepted even when the list is empty or shorter, so a stored 1
  // is not lost to an unfilled list.
  p.GearboxType = OptionLists::Clamp(p.GearboxType, std::max(2, static_cast<int>(GearboxTypes.size())));
  p.Clutch = OptionLists::Clamp(p.Clutch, 2);
  // The slider's own limits are the valid range, so without a slider the stored sensitivity is
  // left as it is. NaN and infinity are tested first because clamping cannot repair NaN; they fall
  // back to the current value.
  if (Slider* s = TiltSensetivitySlider.get())
    p.TiltSensetivity = std::isfinite(p.TiltSensetivity) ? std::clamp(p.TiltSensetivity, s->minValue, s->maxValue)
                                                         : ActiveTiltSensetivity;
  if (p == before) return;
  Log::Warning("controls settings: stored values outside their lists were corrected");
  // The hub gets the corrected copy too, so both hold the same values. No save is requested here;
  // that happens in Store.
  if (Settings_Master* hub = Settings_Master::instance.get()) hub->controlsSettings_Database = p;
}

void ControlsSettings_Master::LoadStep() {
  if (!GetControlsSettingsDataNow) return;
  CheckPart();
  const Part& p = controlsSettings_Database;
  ActiveControls_Ui_Indx = p.Controls_Ui_Interface_Indx;
  ActiveTiltSensetivity = p.TiltSensetivity;
  ActiveHorizonTiltIndx = p.HorizonTilt;
  // Both gearbox indices are set together because the Next and Previous buttons step from
  // gearboxIndx while Store writes ActiveGearboxTypeIndx.
  ActiveGearboxTypeIndx = gearboxIndx = p.GearboxType;
  ActiveClutchIndx = p.Clutch;
  GetControlsSettingsDataNow = false;
  ActivateSelectionsDataNow = true;
}

// The reading steers through the input layer, kept inside the range that layer documents
// (the raw reading times five would reach five times full lock).
void ControlsSettings_Master::TiltStep() {
  // With tilt off or no map session running nothing is written, which leaves the steering of other
  // sources untouched.
  if (!isTiltControlsActive || !MapSession::Running()) return;
  // Without a sensor the last reading stays in use.
  if (AttitudeSensor* sensor = AttitudeSensor::current()) tiltingValue = sensor->attitude().y;
  // The sign is turned around when the value is written below: a reading of 0.1 gives 0.5 here and
  // steers -0.5, while 0.3 gives 1.5 and is held at -1.
  steeringValue = tiltingValue * 5.0f;
  if (General_Controllers_Master* controls = General_Controllers_Master::instance.get())
    controls->_SteeringDirections = glm::vec2(std::clamp(-steeringValue, -kSteeringRange, kSteeringRange), 0.0f);
  if (isTiltHorizonActive) {
    // The camera rolls from the raw reading, not from the limited steering, so it goes on turning
    // after the steering reaches its limit. A reading of 0.1 gives a roll of 8.5.
    cameraTiltingValue = tiltingValue * 85.0f;
    if (PlayerCam_Ref) PlayerCam_Ref->transform()->SetLocalRotation(Transform::Euler({0.0f, 0.0f, cameraTiltingValue}));
  }
}

void ControlsSettings_Master::DisplayRefresh() {
  if (!ActivateSelectionsDataNow) return;
  Mark(ObjectsToSelect, ActiveControls_Ui_Indx);
  if (TiltOptionsContainer) TiltOptionsContainer->SetActive(ActiveControls_Ui_Indx == kTiltLayout);
  // While the player moves the slider its handler already shows the value, and writing it back
  // here would interfere with the drag. Otherwise the slider is set without notifying, so a redraw
  // does not count as a player's change and trigger another store.
  if (!isTiltSensetivity_LiveChanging) {
    if (Slider* s = TiltSensetivitySlider.get()) s->SetValueWithoutNotify(ActiveTiltSensetivity);
    OptionLists::ShowPlain(SliderValueText, OneDecimal(ActiveTiltSensetivity));
  }
  Mark(HorizonTiltButtons, ActiveHorizonTiltIndx);
  Mark(ClutchButtons, ActiveClutchIndx);
  OptionLists::ShowKey(GearboxTypeText, OptionLists::At(GearboxTypes, gearboxIndx));
}

// Rebuilds the whole part from the Active fields, so a handler must update its field before
// calling this. The hub receives the new part before its fetch and save flags are raised. Without
// a hub the choice still holds on this page.
void ControlsSettings_Master::Store() {
  controlsSettings_Database = Part(ActiveControls_Ui_Indx, ActiveTiltSensetivity, ActiveHorizonTiltIndx,
                                   ActiveGearboxTypeIndx, ActiveClutchIndx);
  if (Settings_Master* hub = Settings_Master::instance.get()) {
    hub->controlsSettings_Database = controlsSettings_Database;
    hub->Fetch_ControlsSettings = true;
    hub->SaveNewDataNow = true;
  }
  ActivateSelectionsDataNow = true;
}

void ControlsSettings_Master::Settings_ControlsSettingsGo() {
  Settings_Master::OpenPage(Shared_Ui_Master::instance ? Shared_Ui_Master::instance->ControllersSettingsMenu.get()
                                                       : nullptr);
  // Ends live changing left over from an earlier visit, so the slider and its text are filled from
  // the current sensitivity again.
  isTiltSensetivity_LiveChanging = false;
  ActivateSelectionsDataNow = true;
}

void ControlsSettings_Master::ControlsSettings_Controls_Ui_Interface(int index) {
  ActiveControls_Ui_Indx = OptionLists::Clamp(index, kLayouts);
  Store();
}

// Reads the value from the slider itself, which has to be present, and stores at each call rather
// than waiting for the drag to end.
void ControlsSettings_Master::ControlsSettings_TiltSensetivity() {
  Slider* s = TiltSensetivitySlider.get();
  if (!s) return;
  isTiltSensetivity_LiveChanging = true;
  ActiveTiltSensetivity = s->value;
  OptionLists::ShowPlain(SliderValueText, OneDecimal(ActiveTiltSensetivity));
  Store();
}

void ControlsSettings_Master::ControlsSettings_TiltHorizonLine(int index) {
  ActiveHorizonTiltIndx = OptionLists::Clamp(index, 2);
  Store();
}

void ControlsSettings_Master::StepGearbox(bool next) {
  const int count = static_cast<int>(GearboxTypes.size());
  // Steps from the index on display and moves both indices as one, so the text shown and the value
  // stored stay in agreement.
  ActiveGearboxTypeIndx = gearboxIndx =
      next ? OptionLists::Next(gearboxIndx, count) : OptionLists::Previous(gearboxIndx, count);
  Store();
}

void ControlsSettings_Master::ControlsSettings_Gearbox_Next() { StepGearbox(true); }
void ControlsSettings_Master::ControlsSettings_Gearbox_Previous() { StepGearbox(false); }

void ControlsSettings_Master::ControlsSettings_Clutch(int index) {
  ActiveClutchIndx = OptionLists::Clamp(index, 2);
  Store();
}

}  // namespace velmora
