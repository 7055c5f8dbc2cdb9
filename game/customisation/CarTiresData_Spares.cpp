#include "game/customisation/CarTiresData.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/cars/body/TireComponent.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

// ---- The spare sets: adding a bought pack, confirming a switch, renewing the worn set.

void CarTiresData::AddNewTires() {
  if (!AddNewTiresNow) return;
  AddNewTiresNow = false;
  if (NewTiresTypeIndx < 0 || NewTiresTypeIndx >= TyreStock::kTypes) return;
  stock.Add(NewTiresTypeIndx, std::max(NewTiresSetPack, 1));
  Invoke(kStoreWait, [this] {
    ApplyPurchasedTires = ApplyTiresTypesPacksData = ApplyActiveTiresTypesData = ApplyActiveTiresTypes_List_Data = true;
  });
}

void CarTiresData::ConfirmSwitch() {
  if (!ApplyNewTiresTypeNow) return;
  ApplyNewTiresTypeNow = false;
  Invoke(kSwitchWait, [this] {
    Invoke(kGripRestoreWait, [this] { GripRestore(); });
    isTiresWarningDisabled = true;
    ApplyActiveTiresTypesData = true;
  });
}

// One spare set of the type renews the set the car drives on; the spare, the car's set and its
// file change in one step, and without a spare nothing changes.
void CarTiresData::Renewal() {
  if (!RenewTireTypeNow) return;
  RenewTireTypeNow = false;
  if (NewTiresTypeIndx < 0 || NewTiresTypeIndx >= TyreStock::kTypes) return;
  TyreStock next = stock;
  if (!next.Take(NewTiresTypeIndx)) return;
  const Active_TireTypeProfileDatabase wasActive = activeTireType;
  const Active_TireTypeProfile_List_Database wasList = activeTireTypesList;
  activeTireType.TireTypeProfile.TireUsage = 100.0f;
  for (auto& set : activeTireTypesList.Active_TireTypeProfile_List)
    if (set.TireTypeProfile.TireType == activeTireType.TireTypeProfile.TireType) {
      set.TireTypeProfile.TireUsage = 100.0f;
      break;
    }
  if (!KeepWithStock(next)) {
    activeTireType = wasActive;
    activeTireTypesList = wasList;
    PutParts(false, true, true);
    return;
  }
  activeTireUsage = 100;
  redAlertTimer = whiteAlertTimer = timer = 0.0f;
  isTiresWarningActive = false;
  isTiresWarningActiveIndx = 0;
  if (OnMap() && OwnCar()) {
    Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
    GameThemes_Master* theme = GameThemes_Master::instance.get();
    if (ui && ui->TiresUsageIcon && theme) ui->TiresUsageIcon->color = theme->WhiteColor;
    ShowGauge(1.0f, Percent(activeTireUsage, true), true);
  }
  isTiresWarningDisabled = true;
  Invoke(kGripRestoreWait, [this] { GripRestore(); });
}

// The car's own earlier set of the type goes back on with its wear, or a new one that costs a spare
// set. The new set is the spare taken: the set going off keeps its wear and is never renewed.
bool CarTiresData::SwitchTo(int type) {
  if (type < 0 || type >= TyreStock::kTypes || !stock.Bought(type) || type == EquipedTiresTypeIndx) return false;
  const std::string name = TyreStock::TypeName(type);
  auto& list = activeTireTypesList.Active_TireTypeProfile_List;
  auto own = std::find_if(list.begin(), list.end(), [&](const auto& set) { return set.TireTypeProfile.TireType == name; });
  const Active_TireTypeProfile_List_Database wasList = activeTireTypesList;
  const Active_TireTypeProfileDatabase wasActive = activeTireType;
  const int wasEquipped = EquipedTiresTypeIndx;
  // The worn set going off keeps its wear in the car's list.
  for (auto& set : list)
    if (set.TireTypeProfile.TireType == activeTireType.TireTypeProfile.TireType) set.TireTypeProfile = activeTireType.TireTypeProfile;
  const bool firstFit = own == list.end();
  if (firstFit) {
    list.emplace_back(type, TyreStock::NewSet(type));
    own = list.end() - 1;
  }
  activeTireType = *own;
  EquipedTiresTypeIndx = NewTiresTypeIndx = type;
  if (firstFit) {
    // A type's first fitting costs a spare set: the spare and the car's new set are kept together.
    TyreStock next = stock;
    if (!next.Take(type) || !KeepWithStock(next)) {
      activeTireTypesList = wasList;
      activeTireType = wasActive;
      EquipedTiresTypeIndx = wasEquipped;
      ApplyNewTires = ApplyActiveTiresTypesData = ApplyActiveTiresTypes_List_Data = true;
      return false;
    }
  } else {
    ApplyNewTires = ApplyActiveTiresTypesData = ApplyActiveTiresTypes_List_Data = true;
  }
  ApplyNewTiresTypeNow = true;
  return true;
}

// The worn-out grip is undone from the car's active tuning.
void CarTiresData::GripRestore() {
  if (!_Car) return;
  GameObject* car = _Car->gameObject();
  if (auto* stockTuning = car->GetComponent<NewStockPerformanceData>(); stockTuning && stockTuning->enabled()) {
    if (auto* launch = car->GetComponent<Car_LaunchController>())
      launch->ActiveRearWheelsGrip = stockTuning->stockPerformanceProfile.RearWheelsGrip;
    _Car->wheelsRear.grip = stockTuning->stockPerformanceProfile.RearWheelsGrip;
  }
  if (auto* drift = car->GetComponent<DriftingCar_PerformanceData>(); drift && drift->enabled()) {
    _Car->wheelsFront.grip = drift->driftPerformanceProfile.FrontWheelsGrip;
    _Car->wheelsRear.grip = drift->driftPerformanceProfile.RearWheelsGrip;
  }
}

}  // namespace velmora
