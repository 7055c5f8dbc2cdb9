/*
 * Moves the home scene between menus by hiding one object, showing another and recording the shown
 * one as ActiveMenu on the shared UI instance. The open and back actions name their menus through
 * member pointers, so together they spell out the navigation tree. The preparation menus are
 * reached from two places, so they return through RootMenu instead of a fixed target. Opening the
 * map hides the home menus, waits a second, then puts the active car under the player profile and
 * loads the scene.
 */
#include "game/garage/Velmora_Gameplay_Handler_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(Velmora_Gameplay_Handler_Master);

namespace {
using Ui = Shared_Ui_Master;

// The result is never empty: the built-in name stands in both when there is no paths instance and
// when its entry is blank.
std::string MapScene() {
  Paths_Master* paths = Paths_Master::instance.get();
  return paths && !paths->ZIZ_Map_Scene.empty() ? paths->ZIZ_Map_Scene : std::string("DesertEnvironment");
}

// Null covers two cases alike: no car master in the scene, or one without a current car.
GameObject* ActiveCar() {
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  return cars ? cars->Player.get() : nullptr;
}
}  // namespace

void Velmora_Gameplay_Handler_Master::Awake() {
  if (!instance) instance = this;
}

// The member pointers are resolved on the UI instance at the time of the call; without an instance
// nothing changes. Hiding comes before showing, so a menu passed as both ends up visible.
void Velmora_Gameplay_Handler_Master::Switch(Menu from, Menu to) {
  Ui* ui = Ui::instance.get();
  if (!ui) return;
  SetActive(ui->*from, false);
  SetActive(ui->*to, true);
  ui->ActiveMenu = ui->*to;
}

// Does nothing if the UI, the object or its Button is missing. The open actions call it after
// switching menus, so listeners added during the switch are dropped as well.
void Velmora_Gameplay_Handler_Master::RemoveCodeHandlers(Menu button) {
  Ui* ui = Ui::instance.get();
  if (!ui || !(ui->*button)) return;
  if (auto* b = (ui->*button)->GetComponent<Button>()) b->onClick.RemoveAllListeners();
}

void Velmora_Gameplay_Handler_Master::OpenPreparation(Menu root, Menu preparation, const char* labelKey) {
  Ui* ui = Ui::instance.get();
  if (!ui) return;
  // Remembers where back must lead. Opened from the ranked-races menu, the public preparation menu
  // returns there; opened from the free-roam menu, the same object returns to free roam.
  ui->RootMenu = ui->*root;
  Switch(root, preparation);
  // One back button serves both preparation menus: it shows with either and names the room.
  if (GameObject* back = ui->Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton.get()) {
    back->SetActive(true);
    OptionLists::ShowKey(back->GetComponentInChildren<Text>(true), labelKey);
  }
}

// The caller names only the menu to hide; the one to show is whatever OpenPreparation last stored
// in RootMenu, so that must have run first. The back button is a separate object and has to be
// hidden on its own.
void Velmora_Gameplay_Handler_Master::BackFromPreparation(Menu preparation) {
  Ui* ui = Ui::instance.get();
  if (!ui) return;
  SetActive(ui->*preparation, false);
  SetActive(ui->Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton, false);
  SetActive(ui->RootMenu, true);
  ui->ActiveMenu = ui->RootMenu;
}

void Velmora_Gameplay_Handler_Master::VMGameplay_GameplayTypes_Open() {
  Switch(&Ui::HomeMenu, &Ui::VelmoraGameplayTypes_Menu);
  // The blur stays on through the deeper menus, since the actions below leave it alone until the
  // return to the home menu.
  if (Ui* ui = Ui::instance.get()) SetActive(ui->BlurBackground, true);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_GameplayTypes_Back() {
  Switch(&Ui::VelmoraGameplayTypes_Menu, &Ui::HomeMenu);
  if (Ui* ui = Ui::instance.get()) SetActive(ui->BlurBackground, false);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_SinglePlayer_Open() {
  Switch(&Ui::VelmoraGameplayTypes_Menu, &Ui::VelmoraGameplay_SinglePlayer_Menu);
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get()) {
    // Both flags are cleared on entry, and going back does not restore them.
    profile->is_OnMultiplayerGameplay = false;
    profile->is_OnMultiplayerGameplayCheck = false;
  }
}

void Velmora_Gameplay_Handler_Master::VMGameplay_SinglePlayer_Back() {
  Switch(&Ui::VelmoraGameplay_SinglePlayer_Menu, &Ui::VelmoraGameplayTypes_Menu);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Open() {
  Switch(&Ui::VelmoraGameplayTypes_Menu, &Ui::VelmoraGameplay_Multiplayer_Menu);
  RemoveCodeHandlers(&Ui::Multiplayer_Public_Freeroam_Ranked_Races_Button);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Back() {
  Switch(&Ui::VelmoraGameplay_Multiplayer_Menu, &Ui::VelmoraGameplayTypes_Menu);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Freeroam_Gameplay_Open() {
  Switch(&Ui::VelmoraGameplay_Multiplayer_Menu, &Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Freeroam_Gameplay_Back() {
  Switch(&Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu, &Ui::VelmoraGameplay_Multiplayer_Menu);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_RankedRaces_Gameplay_Open() {
  Switch(&Ui::VelmoraGameplay_Multiplayer_Menu, &Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_RankedRaces_Gameplay_Back() {
  Switch(&Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu, &Ui::VelmoraGameplay_Multiplayer_Menu);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Public_Freeroam_Settings_Open() {
  // Public free roam and public ranked races share one preparation menu; they differ in the root
  // to return to and in the label.
  OpenPreparation(&Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu,
                  &Ui::VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu, "PublicRoom");
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Public_RankedRaces_Settings_Open() {
  OpenPreparation(&Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu,
                  &Ui::VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu, "RankedRaces");
  RemoveCodeHandlers(&Ui::Multiplayer_Public_Freeroam_Ranked_Races_Button);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Public_Freeroam_RankedRaces_Settings_Back() {
  BackFromPreparation(&Ui::VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Private_Freeroam_Settings_Open() {
  OpenPreparation(&Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu,
                  &Ui::VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu, "PrivateRoom");
  RemoveCodeHandlers(&Ui::Multiplayer_Private_Freeroam_Ranked_Races_Button);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Private_RankedRaces_Settings_Open() {
  OpenPreparation(&Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu,
                  &Ui::VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu, "PrivateRaces");
  RemoveCodeHandlers(&Ui::Multiplayer_Private_Freeroam_Ranked_Races_Button);
}

void Velmora_Gameplay_Handler_Master::VMGameplay_Multiplayer_Private_Freeroam_RankedRaces_Settings_Back() {
  BackFromPreparation(&Ui::VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu);
}

// Without an active car there is nothing to drive, a second press would start a second load,
// and a missing map would leave the loading screen up for good: each leaves the menus as they are.
void Velmora_Gameplay_Handler_Master::Environments_Load_ZIZ_Map() {
  if (mapLoading_) return;
  if (!ActiveCar()) {
    Log::Warning("open map: no active car; staying at home");
    return;
  }
  if (!Documents::SceneExists(MapScene())) {
    Log::Error("open map: no scene \"", MapScene(), "\"; staying at home");
    return;
  }
  // Stays set through the delay and the load. LoadMapNow clears it only when it gives up, which
  // lets the player press again.
  mapLoading_ = true;
  if (Ui* ui = Ui::instance.get()) {
    SetActive(ui->HomeMenu, false);
    SetActive(ui->HomeHeaderMenu, false);
  }
  Tutorial_ActivateGameplayFirstTutorial();
  Invoke(1.0f, [this] { LoadMapNow(); });
  if (LoadingScreen_Master* loading = LoadingScreen_Master::instance.get()) {
    loading->LoadingSceneName = "DesertEnvironment";
    loading->Load_BackgroundImageNow = true;
  }
}

// Acts only while the first-race tutorial flag is set. At index 0 the garage and gameplay indexes
// restart from 0 and the flag stays; at index 2 the flag is dropped and those indexes are kept.
// Either way a save is requested.
void Velmora_Gameplay_Handler_Master::Tutorial_ActivateGameplayFirstTutorial() {
  Tutorial_Master* t = Tutorial_Master::instance.get();
  if (!t || !t->isFirstRaceTutorial) return;
  if (t->FirstRaceTutorialsIndx <= 0)
    t->GarageTutorialsIndx = t->GameplayTutorialsIndx = 0;
  else
    t->isFirstRaceTutorial = false;
  t->newTutorialActive = 1;
  t->Tutorial_SaveNow = true;
}

void Velmora_Gameplay_Handler_Master::LoadMapNow() {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  GameObject* car = ActiveCar();
  // Checked again because the car or the profile can disappear during the one-second wait.
  if (!profile || !car) {
    Log::Error("open map: the active car or the player profile went away; staying at home");
    mapLoading_ = false;
    // Undoes the hiding done at the press. ActiveMenu was not changed there, so it needs no
    // repair.
    if (Ui* ui = Ui::instance.get()) {
      SetActive(ui->HomeMenu, true);
      SetActive(ui->HomeHeaderMenu, true);
    }
    return;
  }
  // Raised before the load so that code starting with the map can already read it.
  profile->Check_Get_Player_OnGameplay = true;
  // Must come before the load: as a child of the profile, the car goes through the scene change
  // with it instead of with its former parent.
  car->transform()->SetParent(profile->transform());
  Engine::current()->LoadScene(MapScene(), false);
}

}  // namespace velmora
