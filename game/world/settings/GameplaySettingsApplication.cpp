/*
 * Applies the stored gameplay choices to the car's performance record, the HUD flags and the
 * follow camera. The immediate part needs both a map car and a follow camera; without them it is
 * skipped and the request is still lowered. Two delayed steps follow: one opens the car-HUD
 * settings menu, the other asks the cars to set up their traction again. The steps take no
 * arguments and look everything up afresh when they fire.
 */
#include "game/world/settings/GameplaySettingsApplication.h"

#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/shell/session/NamedComponents.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/session/OwnedCars.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

[[maybe_unused]] static const bool registered =
    Settings_Master::RegisterApplier(Settings_Master::Part::Gameplay, &GameplaySettingsApplication::Run);

namespace {
GameObject* MapCar() { return Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr; }

VirtualCamera* FollowCameraOf() {
  return Camera_Master::instance ? Camera_Master::instance->GameplayCamera.get() : nullptr;
}

// Accepts a null car, so callers can pass on whatever they found.
void RaiseTractionSetup(GameObject* car) {
  if (auto* record = car ? car->GetComponentInChildren<NewStockPerformanceData>(true) : nullptr)
    record->SetupTractionBehaviorNow = true;
}
}  // namespace

bool GameplaySettingsApplication::Paused() {
  return GameplayPause_Master::instance && GameplayPause_Master::instance->isPause;
}

bool GameplaySettingsApplication::IntroRunning() { return NamedComponents::FindInScene("GameIntro") != nullptr; }

void GameplaySettingsApplication::Run(Settings_Master& hub) {
  GameObject* car = MapCar();
  if (car && FollowCameraOf()) {
    const auto& g = hub.gameplaySettings_Database;
    Units(g.MilageUnitsIndx);
    TractionAndBrakes(g, *car);
    FollowCamera(g.FollowingCameraSensitivityIndx);
    if (!IntroRunning() && !Paused()) hub.Invoke(2.5f, [] { CarHudStep(); });
  }
  // Posted outside the map branch, so the home car gets its traction set-up too.
  hub.Invoke(0.5f, [] { CarDataStep(); });
  hub.Fetch_GameplaySettings = false;
}

void GameplaySettingsApplication::Units(int index) {
  Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get();
  // An unknown index leaves both unit flags as they were; a known one sets them as opposites.
  if (!hud || (index != 0 && index != 1)) return;
  hud->isMile = index == 1;
  hud->isMetric = index == 0;
}

// Traction control and launch control exclude each other; a drift car keeps its own tuning and
// only its lamps follow the switch.
void GameplaySettingsApplication::TractionAndBrakes(const GameplaySettings_Database& g, GameObject& car) {
  Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get();
  auto* record = car.GetComponentInChildren<NewStockPerformanceData>(true);
  auto* profile = car.GetComponentInChildren<Car_Profile>(true);
  const bool drift = profile && profile->isDriftCar;
  if (g.TCSIndx == 0 || g.TCSIndx == 1) {
    const bool on = g.TCSIndx == 1;
    // TCSIndx 1 stores TCS on and launch control off, and 0 the reverse. On a drift car the record
    // is not written here.
    if (record && !drift) {
      record->stockPerformanceProfile.TCS = on;
      record->stockPerformanceProfile.isLaunchControlEnable = !on;
      record->SetupTractionBehaviorNow = true;
    }
    // The conditional picks one of two flags and sets it to true. The other flag is left
    // untouched.
    if (hud) (on ? hud->Enable_TCS : hud->Disable_TCS) = true;
  }
  if (g.ABSIndx == 0 || g.ABSIndx == 1) {
    const bool on = g.ABSIndx == 1;
    // Unlike traction control this is stored for drift cars as well. No set-up is raised here;
    // CarDataStep raises it half a second later.
    if (record) record->stockPerformanceProfile.ABS = on;
    if (hud) (on ? hud->Enable_ABS : hud->Disable_ABS) = true;
  }
}

void GameplaySettingsApplication::FollowCamera(int index) {
  if (index < 0 || index >= GameplaySettings_Master::kSensitivityLevels) return;
  VirtualCamera* camera = FollowCameraOf();
  // The damping starts at 1.0 for index 0 and grows by 0.5 a level, so index 1 gives 1.5.
  if (auto* orbit = camera ? camera->gameObject()->GetComponent<OrbitalFollow>() : nullptr)
    orbit->yawDamping = 1.0f + 0.5f * static_cast<float>(index);
}

void GameplaySettingsApplication::CarHudStep() {
  // Checked again because an intro or a pause may have begun in the 2.5 s since Run posted this
  // step.
  if (IntroRunning() || Paused()) return;
  if (GameplaySettings_Master* page = GameplaySettings_Master::instance.get())
    if (page->GameplaySettings_CarHUD_AdditionalSettingsMenu)
      page->GameplaySettings_CarHUD_AdditionalSettingsMenu->SetActive(true);
}

void GameplaySettingsApplication::CarDataStep() {
  // The home car and the map car are handled independently, since either may be absent. The HUD's
  // set-up is asked for only with a map car.
  if (OwnedCars* cars = OwnedCars::current.get()) RaiseTractionSetup(cars->Player.get());
  if (GameObject* car = MapCar()) {
    if (Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get()) hud->Setup = true;
    RaiseTractionSetup(car);
  }
}

}  // namespace velmora
