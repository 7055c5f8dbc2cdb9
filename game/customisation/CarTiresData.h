#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"
#include "game/customisation/TyreStock.h"
#include "game/customisation/records/Active_TireTypeProfileDatabase.h"
#include "game/customisation/records/Active_TireTypeProfile_List_Database.h"

namespace velmora {

// The tyres of the player's own car: the equipped type, the set it drives on, the sets it has
// had, and the player's bought types and spare sets (read from and kept in the player's tyre
// files); renews the worn set from the spares.
class CarTiresData : public Component {
 public:
  std::string PlayerData_Path;
  std::string PurchasedTires_Database_EndPoint, TiresTypesPacks_Database_EndPoint;
  int EquipedTiresTypeIndx = 0;
  int NewTiresTypeIndx = 0;
  TyreStock stock;
  Active_TireTypeProfileDatabase activeTireType;
  Active_TireTypeProfile_List_Database activeTireTypesList;
  // The set is worn to the renewal level.
  bool isTiresWarningActive = false;
  bool SetupPathNow = false;
  bool RenewTireTypeNow = false;

  VELMORA_FIELDS(CarTiresData, EquipedTiresTypeIndx, NewTiresTypeIndx, isTiresWarningActive, SetupPathNow,
                 RenewTireTypeNow)

  std::string PurchasedFile() const { return PlayerData_Path + PurchasedTires_Database_EndPoint + ".json"; }
  std::string PacksFile() const { return PlayerData_Path + TiresTypesPacks_Database_EndPoint + ".json"; }

  void Awake() override;
  void Update() override;

 private:
  void PathSetup();
  void StockSet();
  void Renewal();
};

}  // namespace velmora
