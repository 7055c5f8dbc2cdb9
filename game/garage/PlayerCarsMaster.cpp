/*
 * Loads the account's owned-cars list into memory, writes it back on request and stands the active
 * car in the garage. The work is a chain of request flags that Update tests once a frame, with
 * timers between the links: the path step clears the list and schedules a read, the read fills it
 * and schedules the spawn, and the spawned car is parked three seconds later. Other code joins the
 * chain by raising a flag. A save waits until the list has been read, and a refresh reads the file
 * again without spawning the car.
 */
#include "game/garage/PlayerCarsMaster.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Codecs.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "game/garage/CarBrand_Master.h"
#include "game/garage/GarageCarStand.h"
#include "game/garage/Garage_Master.h"
#include "game/shell/saves/CarIdRecovery.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/garage/SystemsHandler_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(PlayerCarsMaster);

// The first component to wake keeps both references; a later copy leaves them alone.
void PlayerCarsMaster::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

void PlayerCarsMaster::Start() { SetupPathNow = true; }

// The order matters within a frame. A new path lowers isPlayerCarsDataRead before the save step
// looks at it, so a save can't write the emptied list into the new folder. A save also runs before
// a refresh clears the list, so pending changes reach the file that is then read back.
void PlayerCarsMaster::Update() {
  PlayerCarsManager_Path_Folders();
  PlayerCarsManager_SaveNewCarsProfiles();
  PlayerCarsManager_RetriveData();
  PlayerCarsManager_GetCarsProfiles();
}

std::string PlayerCarsMaster::FilePath() const {
  return Paths_Master::FileIn(PlayerCars_Database_Path, PlayerCars_Database_EndPoint);
}

void PlayerCarsMaster::Trigger_Get_Stored_PlayerCarsData(float seconds) {
  Invoke(seconds, [this] { PlayerCarsDataFileSearching = true; });
}

void PlayerCarsMaster::Trigger_GetActiveCar(float seconds) {
  Invoke(seconds, [this] { GetActiveCarNow = true; });
}

void PlayerCarsMaster::PlayerCarsManager_Path_Folders() {
  if (!SetupPathNow) return;
  isPlayerCarReady = false;
  // A folder read earlier says nothing about this one.
  isPlayerCarsDataRead = false;
  NoPlayerCars = false;
  CarsProfiles_Database.playerCars_Profiles.clear();
  // Without a Paths_Master the path from an earlier setup is kept.
  if (Paths_Master* paths = Paths_Master::instance.get()) {
    PlayerCars_Database_Path = paths->PlayerCars_Database_Path;
    PlayerCars_Database_EndPoint = paths->PlayerCarsData_EndPoint;
  }
  // The request stays raised while there is no path, so this step runs again next frame.
  if (PlayerCars_Database_Path.empty()) return;
  if (!Files::IsDirectory(PlayerCars_Database_Path)) {
    Files::CreateDirectories(PlayerCars_Database_Path);
    Trigger_Get_Stored_PlayerCarsData(1.0f);
  } else {
    Trigger_Get_Stored_PlayerCarsData(0.25f);
  }
  SetupPathNow = false;
}

void PlayerCarsMaster::PlayerCarsManager_SaveNewCarsProfiles() {
  // Until the stored list is in memory a save would write an empty list over it: it waits.
  if (!SaveNewCarsProfilesNow || !isPlayerCarsDataRead || PlayerCars_Database_Path.empty()) return;
  std::string text = reflect::WriteText(CarsProfiles_Database);
  if (Files::WriteAtomic(FilePath(), text)) Log::Info("owned cars saved: ", text);
  else Log::Error("owned cars could not be written to ", FilePath());
  SaveNewCarsProfilesNow = false;
}

// A refresh comes before a search raised in the same frame, which then waits for the next one.
// Both lead to the same read; the stage flag tells ReadCarsFile which of the two asked.
void PlayerCarsMaster::PlayerCarsManager_RetriveData() {
  if (isRefreshingCarListNow) {
    isRefreshingCarListStage = true;
    CarsProfiles_Database.playerCars_Profiles.clear();
    isRefreshingCarListNow = false;
    GetCarsProfilesDataNow = true;
  } else if (PlayerCarsDataFileSearching) {
    PlayerCarsDataFileSearching = false;
    GetCarsProfilesDataNow = true;
  }
  if (!GetCarsProfilesDataNow) return;
  ReadCarsFile();
  // No car could be read (no file, an unreadable one, an empty list): the dealer route gives one.
  NoPlayerCars = CarsProfiles_Database.playerCars_Profiles.empty();
  // Set even when no file was found, or a new player's first save would wait for good.
  isPlayerCarsDataRead = true;
  GetCarsProfilesDataNow = false;
}

void PlayerCarsMaster::ReadCarsFile() {
  // Only the file of the one real name is read: a stray copy beside it is not the list.
  const std::string path = FilePath();
  velmora::CarsProfiles_Database stored;
  const Files::FileRead file = Files::Read(path, Files::kSaveLimit);
  const LoadResult read = SaveFile::FromFile(path, file, stored);
  if (read == LoadResult::Corrupt) KeepIdCounter(file.text);
  if (read != LoadResult::Loaded) return;
  // The counter and active car are replaced but the cars are appended, so the list must be empty
  // by now: the path step and the refresh clear it beforehand.
  CarsProfiles_Database.playerCarsID_Database.Car_ID_Count = stored.playerCarsID_Database.Car_ID_Count;
  CarsProfiles_Database.playerActiveCar_Database = stored.playerActiveCar_Database;
  for (const auto& car : stored.playerCars_Profiles) CarsProfiles_Database.playerCars_Profiles.push_back(car);
  if (isRefreshingCarListStage) {
    if (Garage_Master* garage = Garage_Master::instance.get()) garage->RefreshPlayerCarsListNow = true;
    isRefreshingCarListStage = false;
  } else {
    Trigger_GetActiveCar(1.0f);
  }
  if (SystemsHandler_Master* systems = SystemsHandler_Master::instance.get()) systems->ActivateSystemsNow = true;
}

// Keeps new car ids from starting again at a low number when the list is unreadable. The higher of
// the counter in memory and the recovered id wins: 4 in memory and 9 recovered keep 9. The record
// written has the counter but no cars, and memory takes the counter even if that write fails.
void PlayerCarsMaster::KeepIdCounter(const std::string& unreadableText) {
  const std::string customisations =
      Paths_Master::instance ? Paths_Master::instance->PlayerCarsCustomizations_Database_Path : "";
  velmora::CarsProfiles_Database kept;
  kept.playerCarsID_Database.Car_ID_Count =
      std::max(CarsProfiles_Database.playerCarsID_Database.Car_ID_Count,
               CarIdRecovery::HighestId(unreadableText, customisations));
  CarsProfiles_Database.playerCarsID_Database = kept.playerCarsID_Database;
  if (SaveFile::Write(FilePath(), kept))
    Log::Warning("owned cars: the id counter is kept at ", kept.playerCarsID_Database.Car_ID_Count);
}

void PlayerCarsMaster::PlayerCarsManager_GetCarsProfiles() {
  // While a Gameplay_Master exists the request stays raised and waits.
  if (!GetActiveCarNow || Gameplay_Master::instance) return;
  const auto& active = CarsProfiles_Database.playerActiveCar_Database;
  GetActiveCarNow = false;
  GameObject* car = PlayerCarsCatalogue::Spawn(active, glm::vec3(100, 100, 100));
  if (!car) return;
  // The old car goes once the new one exists, so a failed spawn leaves the garage as it was.
  if (GameObject* old = Player.get()) Destroy(old);

  GarageCarStand::HoldStill(car);
  Player = car;
  if (CarBrand_Master* brand = CarBrand_Master::instance.get()) {
    brand->CurrentCarBrand = active.ActiveCarBrand;
    brand->CarBrand_SetupNow = true;
  }
  // The car counts as ready at once, though it is parked three seconds later and released from
  // kinematic 0.15 seconds after that. Both timers use whichever car Player refers to when they
  // fire.
  Invoke(3.0f, [this] { Set_PlayerCar_Position(); });
  isPlayerCarReady = true;
}

void PlayerCarsMaster::Set_PlayerCar_Position() {
  GarageCarStand::Park(Player.get());
  Invoke(0.15f, [this] { Disable_Playercar_Kinematic(); });
  if (Garage_Master* garage = Garage_Master::instance.get()) garage->Setup = true;
}

void PlayerCarsMaster::Disable_Playercar_Kinematic() { GarageCarStand::SetKinematic(Player.get(), false); }

}  // namespace velmora
