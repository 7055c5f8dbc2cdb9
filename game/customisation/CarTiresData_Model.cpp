#include "game/customisation/CarTiresData.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/cars/body/TireComponent.h"

namespace velmora {

// ---- The tyres on the car's model.

// Wheels ahead of the car's middle are front wheels.
void CarTiresData::WheelDiscovery() {
  if (ClearWheelsComponentsNow) {
    ClearWheelsComponentsNow = false;
    FrontTyres.clear();
    RearTyres.clear();
    Invoke(kDiscoveryWait, [this] { GetWheelsComponentsNow = true; });
  }
  if (!GetWheelsComponentsNow) return;
  GetWheelsComponentsNow = false;
  if (_Car)
    for (TireComponent* tyre : _Car->gameObject()->GetComponentsInChildren<TireComponent>(true)) {
      if (!tyre->Tire) continue;
      const glm::vec3 at = _Car->transform()->InverseTransformPoint(tyre->transform()->position());
      (at.z >= 0.0f ? FrontTyres : RearTyres).push_back(tyre->Tire);
    }
  isWheelsComponentsReady = true;
}

void CarTiresData::ShowTypeOnTyres(int type) {
  if (type < 0 || type >= TyreStock::kTypes || TiresTypePath.empty()) return;
  std::shared_ptr<Material> material = Material::Load(TiresTypePath + std::to_string(type));
  if (!material) return;
  for (const auto* tyres : {&FrontTyres, &RearTyres})
    for (const Ref<GameObject>& tyre : *tyres)
      if (auto* renderer = tyre ? tyre->GetComponent<MeshRenderer>() : nullptr) {
        if (renderer->sharedMaterials.empty()) renderer->sharedMaterials.push_back(material);
        else renderer->sharedMaterials[0] = material;
      }
}

// Sizes and brands have no models to swap; the type is the tyres' material.
void CarTiresData::Fitting() {
  if (!ApplyStoredTiresNow) return;
  ApplyStoredTiresNow = false;
  ShowTypeOnTyres(EquipedTiresTypeIndx);
  TiresUsageActive = true;
}

void CarTiresData::ReadTyreFiles() {
  if (!TiresFileSearching) return;
  TiresFileSearching = false;
  stock.Read(PurchasedFile(), PacksFile());
}

// A car that never had a set drives on a new street set. It waits for the car's file to be read,
// so a stored set is never replaced by the stock one.
void CarTiresData::StockSet() {
  if (!activeTireTypesList.Active_TireTypeProfile_List.empty()) return;
  Car_Customizations_Database* record = Record();
  if ((record && !record->isReadSettled()) || ActiveTires_TiresSpecs_FileSearching) {
    Invoke(kStockSetWait, [this] { StockSet(); });
    return;
  }
  activeTireType = Active_TireTypeProfileDatabase(0, TyreStock::NewSet(0));
  activeTireTypesList.Active_TireTypeProfile_List.push_back(activeTireType);
  NewTiresTypeIndx = 0;
  activeTireUsage = static_cast<int>(activeTireType.TireTypeProfile.TireUsage);
  EquipedFrontTiresSize = initial_EquipedFrontTiresSize;
  EquipedRearTiresSize = initial_EquipedRearTiresSize;
  isFirstTimeApplyTiresPacksData = true;
  ApplyNewTires = ApplyPurchasedTires = ApplyActiveTiresTypesData = ApplyActiveTiresTypes_List_Data = true;
}

}  // namespace velmora
