/*
 * Declares the component that holds the owned cars and the request flags its per-frame steps
 * consume. Most of the flags are public so that other code can start a step by raising one; the
 * steps themselves are private and run from Update.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/shell/session/OwnedCars.h"

namespace velmora {

// The home scene's owner of the owned-cars file and of the active car shown in the garage.
class PlayerCarsMaster : public OwnedCars {
 public:
  static inline Ref<PlayerCarsMaster> instance;

  // True from the spawn of the active car, before it is parked; a new path setup lowers it.
  bool isPlayerCarReady = false;
  std::string PlayerCars_Database_Path;
  std::string PlayerCars_Database_EndPoint;
  // Stays raised until the stored list has been read and a path is known.
  bool SaveNewCarsProfilesNow = false;
  bool PlayerCarsDataFileSearching = false;
  bool GetCarsProfilesDataNow = false;
  bool isRefreshingCarListNow = false;
  // Outlives the request above: it lasts until a successful read has told the garage to rebuild
  // its list.
  bool isRefreshingCarListStage = false;
  bool GetActiveCarNow = false;

  // Names not declared in this class, such as Player and SetupPathNow, come from OwnedCars.
  VELMORA_FIELDS(PlayerCarsMaster, Player, NoPlayerCars, isPlayerCarReady, isPlayerCarsDataRead,
                 PlayerCars_Database_Path, PlayerCars_Database_EndPoint, SetupPathNow, CarsProfiles_Database,
                 SaveNewCarsProfilesNow, PlayerCarsDataFileSearching,
                 GetCarsProfilesDataNow, isRefreshingCarListNow, isRefreshingCarListStage, GetActiveCarNow)


  // The owned-cars file of the current account folder.
  std::string FilePath() const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PlayerCarsManager_Path_Folders();
  void PlayerCarsManager_SaveNewCarsProfiles();
  void PlayerCarsManager_RetriveData();
  void PlayerCarsManager_GetCarsProfiles();
  void ReadCarsFile();
  void KeepIdCounter(const std::string& unreadableText);
  void Trigger_Get_Stored_PlayerCarsData(float seconds);
  void Trigger_GetActiveCar(float seconds);
  void Set_PlayerCar_Position();
  void Disable_Playercar_Kinematic();
};

}  // namespace velmora
