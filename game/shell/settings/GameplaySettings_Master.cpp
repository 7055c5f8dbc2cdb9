/*
 * Runs the gameplay page: units, ABS, TCS, camera sensitivity and the button for the car's lights.
 * A load checks the stored part against the option lists, copies it to the Active values and sets
 * the switches and lamps. Each later change updates an Active value and calls Store, which
 * rebuilds the part from all of them and hands it to the settings hub to apply and save. The texts
 * are written in DisplayRefresh, from the browsing indices that move together with the Active
 * ones.
 */
#include "game/shell/settings/GameplaySettings_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/shell/session/NamedComponents.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(GameplaySettings_Master);

void GameplaySettings_Master::Awake() {
  // The first live page stays registered; a later one does not take its place.
  if (!instance) instance = this;
}

void GameplaySettings_Master::Start() {
  // The component's own values serve as the part until stored settings replace it, and the raised
  // flag makes the next Update load them.
  gameplaySettings_Database = Part(ActiveUnitIndx, ActiveABSIndx, ActiveTCSIndx, ActiveFollowingCameraSensitivity);
  GetGameplaySettingsDataNow = true;
}

void GameplaySettings_Master::Update() {
  // The load runs first because it sets the indices that the refresh turns into text.
  LoadStep();
  DisplayRefresh();
}

// Limited by both the fixed number of levels and the list's length, so a list with 2 entries gives
// a count of at most 2 and no step can land on a level without a text.
int GameplaySettings_Master::SensitivityCount() const {
  return std::min(kSensitivityLevels, static_cast<int>(FollowingCameraSensitivityLvls.size()));
}

// Corrects the part in place and compares it with a copy taken before, so one test covers all four
// values.
void GameplaySettings_Master::CheckPart() {
  Part& p = gameplaySettings_Database;
  const Part before = p;
  p.MilageUnitsIndx = OptionLists::Clamp(p.MilageUnitsIndx, static_cast<int>(UnitTypes.size()));
  // The count is 2 because a switch has only the indices 0 and 1.
  p.ABSIndx = OptionLists::Clamp(p.ABSIndx, 2);
  p.TCSIndx = OptionLists::Clamp(p.TCSIndx, 2);
  p.FollowingCameraSensitivityIndx = OptionLists::Clamp(p.FollowingCameraSensitivityIndx, SensitivityCount());
  if (p == before) return;
  Log::Warning("gameplay settings: stored values outside their lists were corrected");
  // The hub's copy is corrected along with the page's, or it would still hold the bad values. This
  // does not request a save.
  if (Settings_Master* hub = Settings_Master::instance.get()) hub->gameplaySettings_Database = p;
}

void GameplaySettings_Master::LoadStep() {
  if (!GetGameplaySettingsDataNow) return;
  CheckPart();
  const Part& p = gameplaySettings_Database;
  // The Active value is what gets stored and the other index is what the text shows; a load brings
  // both to the same entry.
  ActiveUnitIndx = unitIndx = p.MilageUnitsIndx;
  ActiveABSIndx = p.ABSIndx;
  ActiveTCSIndx = p.TCSIndx;
  ActiveFollowingCameraSensitivity = followingCameraSensitivityLvL = p.FollowingCameraSensitivityIndx;
  // Set without notifying, since the ABS and TCS actions flip the index and do not read the
  // switch. A notification that reached them would undo the value just loaded and save the result.
  if (ABSSwitch) ABSSwitch->SetIsOnWithoutNotify(ActiveABSIndx == 1);
  if (TCSSwitch) TCSSwitch->SetIsOnWithoutNotify(ActiveTCSIndx == 1);
  if (GameThemes_Master* themes = GameThemes_Master::instance.get())
    if (LightsIndicator) LightsIndicator->color = themes->GrayColor;
  ShowLamps();
  GetGameplaySettingsDataNow = false;
  // Lets DisplayRefresh write the texts in this same Update; before the first load it returns
  // early.
  ActivateSelectionsDataNow = true;
}

void GameplaySettings_Master::DisplayRefresh() {
  if (!ActivateSelectionsDataNow) return;
  OptionLists::ShowKey(UnitType, OptionLists::At(UnitTypes, unitIndx));
  OptionLists::ShowKey(FollowingCameraSensitivityValueText,
                       OptionLists::At(FollowingCameraSensitivityLvls, followingCameraSensitivityLvL));
}

// Every change ends here. The part is rebuilt from all four Active values, so an action must set
// its own before the call, or the old one is saved.
void GameplaySettings_Master::Store() {
  gameplaySettings_Database = Part(ActiveUnitIndx, ActiveABSIndx, ActiveTCSIndx, ActiveFollowingCameraSensitivity);
  if (Settings_Master* hub = Settings_Master::instance.get()) {
    // Without a hub the change stays in the page's own part and lamps, and no save is requested.
    hub->gameplaySettings_Database = gameplaySettings_Database;
    hub->Fetch_GameplaySettings = true;
    hub->SaveNewDataNow = true;
  }
  ShowLamps();
  ActivateSelectionsDataNow = true;
}

// The page's own lamps follow its switches in every scene; the map's dashboard has its own.
void GameplaySettings_Master::ShowLamps() {
  GameThemes_Master* themes = GameThemes_Master::instance.get();
  if (!themes) return;
  // Only an index of exactly 1 lights the lamp, the same test that sets the switches on loading.
  if (ABSIndicator) ABSIndicator->color = ActiveABSIndx == 1 ? themes->WhiteColor : themes->HUD_OffColor;
  if (TCSIndicator) TCSIndicator->color = ActiveTCSIndx == 1 ? themes->WhiteColor : themes->HUD_OffColor;
}

void GameplaySettings_Master::Settings_GameplaySettingsGo() {
  Settings_Master::OpenPage(Shared_Ui_Master::instance ? Shared_Ui_Master::instance->GameplaySettingsMenu.get()
                                                       : nullptr);
  // The list goes back to its starting position each time the page is opened.
  if (GameplaySettings_ScrollList) GameplaySettings_ScrollList->anchoredPosition = glm::vec2(0.0f);
  ActivateSelectionsDataNow = true;
}

// Both indices move together from the one the text shows. The count comes from the list itself, so
// adding a unit needs no change here.
void GameplaySettings_Master::StepUnits(bool next) {
  const int count = static_cast<int>(UnitTypes.size());
  ActiveUnitIndx = unitIndx = next ? OptionLists::Next(unitIndx, count) : OptionLists::Previous(unitIndx, count);
  Store();
}

void GameplaySettings_Master::GameplaySetting_Units_Next() { StepUnits(true); }
void GameplaySettings_Master::GameplaySetting_Units_Previous() { StepUnits(false); }

// Flips between 0 and 1 from the stored index, not from the switch: 0 becomes 1, and anything else
// becomes 0. TCS works the same way.
void GameplaySettings_Master::GameplaySettings_ABS() {
  ActiveABSIndx = ActiveABSIndx == 0 ? 1 : 0;
  Store();
}

void GameplaySettings_Master::GameplaySettings_TCS() {
  ActiveTCSIndx = ActiveTCSIndx != 0 ? 0 : 1;
  Store();
}

// The value text shows the new level at once, before the refresh.
void GameplaySettings_Master::StepSensitivity(bool next) {
  // The same count that CheckPart uses, so stepping and loading agree on which levels exist.
  const int count = SensitivityCount();
  ActiveFollowingCameraSensitivity = followingCameraSensitivityLvL =
      next ? OptionLists::Next(followingCameraSensitivityLvL, count)
           : OptionLists::Previous(followingCameraSensitivityLvL, count);
  OptionLists::ShowKey(FollowingCameraSensitivityValueText,
                       OptionLists::At(FollowingCameraSensitivityLvls, followingCameraSensitivityLvL));
  Store();
}

void GameplaySettings_Master::GameplaySettings_FollowingCameraSensitivity_Next() { StepSensitivity(true); }
void GameplaySettings_Master::GameplaySettings_FollowingCameraSensitivity_Previous() { StepSensitivity(false); }

// At home there is no car on the road to light, so the button does nothing there.
void GameplaySettings_Master::GameplaySettings_Lights() {
  GameObject* car = MapSession::PlayerCar();
  if (!car) return;
  // Raises a flag on the car's light component by name, so this page does not depend on the car's
  // classes. Inactive objects are searched too, and the result is ignored, so a car without that
  // component is left as it is.
  NamedComponents::SetFlag(NamedComponents::FindBelow(car, "Car_Lights", true), "TurnOn_Off_DayLights", true);
}

void GameplaySettings_Master::GameplaySetting_ShortcutMenu() {
  // Passes the card and its arrow together, so that one call moves both.
  Card_Animator_Ref::OpenOrClose(GameplaySettings_CarHUD_AdditionalSettings_Card_Animator.get(),
                                 GameplaySettings_CarHUD_AdditionalSettings_Arrow_Animator.get());
}

}  // namespace velmora
