#include "game/customisation/CarTiresData.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"

namespace velmora {

namespace {

// A set is of the type its index names and wears at a pace; anything else is no set of ours.
bool IsSetOfItsType(const Active_TireTypeProfileDatabase& set) {
  return set.TireTypeIndx >= 0 && set.TireTypeIndx < TyreStock::kTypes &&
         set.TireTypeProfile.TireType == TyreStock::TypeName(set.TireTypeIndx) &&
         set.TireTypeProfile.TireUsageWaitingTime > 0.0f;
}

}  // namespace

// ---- Storing: the car's tyre parts go into its customisation file, the player-wide parts into
// their own files.

void CarTiresData::PutParts(bool tires, bool active, bool list) {
  Car_Customizations_Database* record = Record();
  if (!record) return;
  Car_CustomizationsDatabaseMaster& r = record->Record();
  if (tires) r.tires_Database = Tires_Database(EquipedFrontTiresSize, EquipedRearTiresSize, EquipedTiresTypeIndx,
                                               EquipedTiresBrandIndx);
  if (active) r.active_TireTypeProfileDatabase = activeTireType;
  if (list) r.active_TireTypeProfile_List_Database = activeTireTypesList;
  record->SaveNewCarsProfilesNow = true;
}

void CarTiresData::WriteStockFile(const SaveJournal::Entry& file) {
  if (PlayerData_Path.empty()) return;
  if (!Files::WriteAtomic(file.path, file.text)) Log::Error("the tyre file ", file.path, " could not be written");
}

void CarTiresData::Storing() {
  if (ApplyNewTires) {
    ApplyNewTires = false;
    PutParts(true, false, false);
  }
  if (ApplyActiveTiresTypesData) {
    ApplyActiveTiresTypesData = false;
    PutParts(false, true, false);
    if (isFirstTimeApplyTiresPacksData) {
      isFirstTimeApplyTiresPacksData = false;
      Invoke(kFirstWearWait, [this] { TiresUsageActive = true; });
    }
  }
  if (ApplyActiveTiresTypes_List_Data) {
    ApplyActiveTiresTypes_List_Data = false;
    PutParts(false, false, true);
  }
  if (ApplyActiveTiresTypes_PacksData) {
    ApplyActiveTiresTypes_PacksData = false;
    PutParts(false, true, false);
    ApplyTiresTypesPacksData = true;
  }
  if (!ApplyTiresTypesPacksData && !ApplyPurchasedTires) return;
  const auto files = stock.Files(PurchasedFile(), PacksFile());
  if (ApplyTiresTypesPacksData) {
    ApplyTiresTypesPacksData = false;
    WriteStockFile(files[1]);
    NewTiresSetPack = 1;
  }
  if (ApplyPurchasedTires) {
    ApplyPurchasedTires = false;
    WriteStockFile(files[0]);
  }
}

bool CarTiresData::KeepWithStock(const TyreStock& next) {
  Paths_Master* paths = Paths_Master::instance.get();
  Car_Customizations_Database* record = Record();
  if (!paths || PlayerData_Path.empty()) return false;
  PutParts(true, true, true);
  std::vector<SaveJournal::Entry> files = next.Files(PurchasedFile(), PacksFile());
  if (record)
    if (auto entry = record->FileEntry()) {
      files.push_back(*entry);
      record->SaveNewCarsProfilesNow = false;
    }
  if (!SaveJournal::WriteTogether(paths->PendingSavesJournal(), paths->MainPlayerData_Path, files)) {
    Log::Error("the tyre files could not be written");
    return false;
  }
  stock = next;
  return true;
}

// ---- The car's stored tyres and the player's tyre files.

// The parts handed over from the car's file; sets that are not of the type they name are no
// sets of ours, and the car keeps what it has.
void CarTiresData::TakeOver() {
  if (!ActiveTires_TiresSpecs_FileSearching || !isWheelsComponentsReady) return;
  ActiveTires_TiresSpecs_FileSearching = false;
  const auto& list = ReadActiveTires_List_Database_Json.Active_TireTypeProfile_List;
  bool ok = list.empty() || IsSetOfItsType(ReadActiveTires_Database_Json);
  for (size_t i = 0; ok && i < list.size(); ++i) {
    ok = IsSetOfItsType(list[i]);
    for (size_t j = 0; ok && j < i; ++j) ok = list[j].TireTypeIndx != list[i].TireTypeIndx;
  }
  if (!ok) {
    Log::Error("the car's stored tyre sets are not sets of the tyre types; the car keeps its own");
    return;
  }
  EquipedFrontTiresSize = ReadTires_Database_Json.EquipedFrontTyresSize;
  EquipedRearTiresSize = ReadTires_Database_Json.EquipedRearTyresSize;
  EquipedTiresBrandIndx = ReadTires_Database_Json.EquipedTyresBrand;
  if (list.empty()) return;
  activeTireType = ReadActiveTires_Database_Json;
  // The set on the car decides its type, so the two can't disagree.
  EquipedTiresTypeIndx = NewTiresTypeIndx = activeTireType.TireTypeIndx;
  activeTireUsage = static_cast<int>(activeTireType.TireTypeProfile.TireUsage);
  activeTireTypesList = ReadActiveTires_List_Database_Json;
  if (OnMap()) {
    if (activeTireUsage > SharedDatabaseProfiles_Master::MinimumTiresUsage) {
      setTiresUsageFirstTime_InGameplayIndx = 0;
    } else if (OwnCar()) {
      isTiresWarningActive = true;
      ShowGauge(activeTireUsage / 100.0f, Percent(activeTireUsage, true), false);
    }
  }
  Invoke(kStoreWait, [this] { ApplyStoredTiresNow = SetEquipedTiresSize = true; });
}

}  // namespace velmora
