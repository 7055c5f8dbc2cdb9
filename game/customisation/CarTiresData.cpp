#include "game/customisation/CarTiresData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveJournal.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarTiresData);

void CarTiresData::Awake() {
  Invoke(2.0f, [this] { SetupPathNow = true; });
}

void CarTiresData::Update() {
  PathSetup();
  Renewal();
}

// Once the account's folder is known the player's tyre files are read; a car that never had a
// set drives on a new street set.
void CarTiresData::PathSetup() {
  Paths_Master* paths = Paths_Master::instance.get();
  if (!SetupPathNow || !paths || !paths->isPathsReady || paths->PlayerData_Database_Path.empty()) return;
  PlayerData_Path = paths->PlayerData_Database_Path;
  PurchasedTires_Database_EndPoint = paths->PurchasedTires_EndPoint;
  TiresTypesPacks_Database_EndPoint = paths->TiresTypesPacks_EndPoint;
  if (Files::IsDirectory(PlayerData_Path)) stock.Read(PurchasedFile(), PacksFile());
  else Files::CreateDirectories(PlayerData_Path);
  StockSet();
  SetupPathNow = false;
}

void CarTiresData::StockSet() {
  if (!activeTireTypesList.Active_TireTypeProfile_List.empty()) return;
  activeTireType = Active_TireTypeProfileDatabase(0, TyreStock::NewSet(0));
  activeTireTypesList.Active_TireTypeProfile_List.push_back(activeTireType);
  EquipedTiresTypeIndx = NewTiresTypeIndx = 0;
}

// One spare set of the type renews the set the car drives on; without a spare nothing changes.
void CarTiresData::Renewal() {
  if (!RenewTireTypeNow) return;
  RenewTireTypeNow = false;
  if (NewTiresTypeIndx < 0 || NewTiresTypeIndx >= TyreStock::kTypes || !stock.Take(NewTiresTypeIndx)) return;
  activeTireType.TireTypeProfile.TireUsage = 100.0f;
  for (auto& set : activeTireTypesList.Active_TireTypeProfile_List)
    if (set.TireTypeProfile.TireType == activeTireType.TireTypeProfile.TireType) {
      set.TireTypeProfile.TireUsage = 100.0f;
      break;
    }
  isTiresWarningActive = false;
  Paths_Master* paths = Paths_Master::instance.get();
  if (paths && !PlayerData_Path.empty() &&
      !SaveJournal::WriteTogether(paths->PendingSavesJournal(), paths->MainPlayerData_Path,
                                  stock.Files(PurchasedFile(), PacksFile())))
    Log::Error("the tyre files could not be written after a renewal");
}

}  // namespace velmora
