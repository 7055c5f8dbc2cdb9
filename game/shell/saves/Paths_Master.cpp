/*
 * Builds the save folders and asset paths in two stages. Start sets the file words and opens the
 * first gate, then Update polls SetupPaths every frame: the fixed paths are filled on the first
 * call, the account paths once setupPaths is set and an account id is present. A finished build
 * recovers the pending-saves journal, tells the data owners that they may set up their paths, and
 * raises isPathsReady.
 */
#include "game/shell/saves/Paths_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveJournal.h"
#include "engine/platform/Application.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/session/OwnedCars.h"
#include "game/shell/saves/PlayerData_Master.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(Paths_Master);

void Paths_Master::Awake() {
  // The first component to wake stays the instance; a later one does not replace it.
  if (!instance) instance = this;
}

void Paths_Master::Start() {
  SetEndPoints();
  setupPathsActivated = true;
}

void Paths_Master::Update() { SetupPaths(); }

void Paths_Master::SetEndPoints() {
  PlayerData_EndPoint = "PlayerData";
  PlayerCarsData_EndPoint = "PlayerCarsData";
  PlayerCarsCustomizationsData_EndPoint = "CarCustomization";
  PurchasedTires_EndPoint = "PurchasedTires";
  TiresTypesPacks_EndPoint = "TiresTypesPacks";
  GasData_EndPoint = "GasData";
  Racing_EndPoint = "RacingData";
  SpeedTraps_EndPoint = "SpeedTraps";
  PlayerProfiles_EndPoint = "PlayerProfilesData";
  PlayerProfilePicture_EndPoint = "PlayerProfilePicture";
  Settings_EndPoint = "Settings";
  GameTutorial_EndPoint = "GameTutorial";
}

void Paths_Master::SetFixedPaths() {
  inGame_IntroComponents_Database_Path = "GameIntro/GameIntroContainer";
  inGame_Cars_Database_Path = "Cars/PlayerCars/";
  inGame_Cars_Network_Database_Path = "Cars/PlayerCars_Network/";
  inGame_Race_Database_Path = "Races/";
  inGame_RaceIcons_Database_Path = "Races/RacesIcons/";
  inGame_Customizations_Paints_Database_Path = "Customizations/Paints/";
  inGame_Customizations_PaintsTypes_Database_Path = "Customizations/Paints/Paints_Types/";
  inGame_Customizations_PaintsPearl_Database_Path = "Customizations/Paints/Paints_Pearl/";
  inGame_Customizations_Rims_Database_Path = "Customizations/Rims/";
  inGame_Customizations_Tires_Database_Path = "Customizations/Tires/Tire-";
  inGame_Customizations_TiresTypes_Database_Path = "Customizations/Tires/TireType-";
  inGame_Customizations_TiresBrands_Database_Path = "Customizations/Tires/TireBrand-";
  inGame_Customizations_Exhausts_Database_Path = "Customizations/Exhausts/";
  inGame_Customizations_Plates_Characters_Database_Path = "Customizations/Plates/Characters/";
  inGame_Customizations_Plates_Skins_Database_Path = "Customizations/Plates/Skins/";
  inGame_Player_Database_Path = "Player/";
  inGame_Components_Nitrous_SoundEffects_Path = "Cars/Nitrous_Components/Nitrous_SoundEffect";
  inGame_Components_Nitrous_Flames_Path = "Cars/Nitrous_Components/Nitrous_Flame";
  ZIZ_Map_Scene = "DesertEnvironment";
  Garage_Scene = "Garage";
  Main_Path = Application::persistentDataPath() + "/Resources/";
  PlayerProfilesData_Local_Database_Path = Main_Path + "PlayerProfiles/";
  PlayerProfilePicture_Database_Path = Main_Path + "PlayerProfilePicture/";
}

void Paths_Master::SetupPaths() {
  // Main_Path doubles as the mark that the fixed paths are filled, so this runs once although
  // SetupPaths is polled.
  if (Main_Path.empty()) SetFixedPaths();
  if (!setupPathsActivated) return;

  // In a running map session the id comes from the player's profile. Otherwise nothing here raises
  // setupPaths, and the build waits until the flag and the id are set from outside.
  if (MapSession::Running()) {
    if (auto* profile = PlayerDataProfile::instance.get()) {
      ActivePlayerProfile_ID = profile->Player_ID;
      setupPaths = true;
    }
  }
  if (!setupPaths) return;
  // With no id yet both flags stay up, so the next Update tries again.
  if (ActivePlayerProfile_ID.empty()) return;

  // The id names a folder that the account services later move or delete whole.
  const std::string& id = ActivePlayerProfile_ID;
  // Checked before any account path is joined: the id must be a safe name and its folder must lie
  // inside Main_Path.
  if (!SafePath::IsSafeName(id) || !SafePath::IsInside(Main_Path, Main_Path + id)) {
    Log::Error("account id \"", id, "\" cannot name a save folder; account paths not built");
    // Dropping both flags stops the polling, so a refused id is logged once and not every frame.
    // isPathsReady is left as it was.
    setupPathsActivated = false;
    setupPaths = false;
    return;
  }

  // This path has no closing slash, unlike the folders below it, so whatever is joined to it must
  // bring its own.
  MainPlayerData_Path = Main_Path + id;
  PlayerData_Database_Path = Main_Path + id + "/PlayerData/";
  PlayerProfilesData_Cloud_Database_Path = Main_Path + id + "/PlayerProfile/";
  PlayerCars_Database_Path = Main_Path + id + "/PlayerCars/";
  PlayerCarsCustomizations_Database_Path = Main_Path + id + "/PlayerCars/CarsCustomizations/";
  Races_Database_Path = Main_Path + id + "/RacingData/";
  Speedtraps_Database_Path = Main_Path + id + "/SpeedTraps/";
  Settings_Database_Path = Main_Path + id + "//Settings/";
  GameTutorial_Database_Path = Main_Path + id + "//Tutorial/";

  // Before any owner reads: files that a kill left half-changed together are finished first.
  SaveJournal::Recover(PendingSavesJournal(), MainPlayerData_Path);

  // Owners are signalled only after the paths are set and recovery has run; one that does not
  // exist yet is skipped.
  if (auto* owner = PlayerData_Master::instance.get()) owner->SetupPathNow = true;
  if (auto* owner = OwnedCars::current.get()) owner->SetupPathNow = true;

  // The request is used up here. Building paths for another account needs both flags raised again.
  setupPathsActivated = false;
  setupPaths = false;
  isPathsReady = true;
}

std::string Paths_Master::PendingSavesJournal() const {
  // Without this test an unbuilt path would give "/PendingSaves.json", at the root of the file
  // system.
  return MainPlayerData_Path.empty() ? std::string() : MainPlayerData_Path + "/PendingSaves.json";
}

}  // namespace velmora
