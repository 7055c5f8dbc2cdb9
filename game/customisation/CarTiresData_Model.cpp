#include "game/customisation/CarTiresData.h"

#include <algorithm>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/cars/body/RightWheelComponent.h"
#include "game/cars/body/TireComponent.h"
#include "game/cars/body/TireIndx.h"
#include "game/cars/wheels/BrakeHUBComponent.h"
#include "game/cars/wheels/PartWheelTag.h"
#include "game/cars/wheels/RimComponent.h"
#include "game/cars/wheels/WheelParts.h"
#include "game/cars/wheels/WheelPartsGenerator.h"
#include "game/customisation/CarRimsData.h"

namespace velmora {

// ---- The tyres on the car's model.

namespace {

bool Listed(const std::vector<Ref<GameObject>>& list, const GameObject* item) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == item; });
}

GameObject* TyreMesh(const Ref<GameObject>& tyre) {
  const auto* marker = tyre ? tyre->GetComponent<TireComponent>() : nullptr;
  return marker ? marker->Tire.get() : nullptr;
}

MeshRenderer* TyreRenderer(const Ref<GameObject>& tyre) {
  GameObject* mesh = TyreMesh(tyre);
  return mesh ? mesh->GetComponent<MeshRenderer>() : nullptr;
}

}  // namespace

// Front and rear are the wheels' tags, not where they sit. A discovery takes the sizes of the
// models now on the car as the equipped ones.
void CarTiresData::WheelDiscovery() {
  if (ClearWheelsComponentsNow) {
    ClearWheelsComponentsNow = false;
    for (auto* list : {&FrontWheelsComponents, &FrontRims, &FrontTyres, &RearWheelsComponents, &RearRims, &RearTyres})
      list->clear();
    Invoke(kDiscoveryWait, [this] { GetWheelsComponentsNow = true; });
  }
  if (!GetWheelsComponentsNow) return;
  GetWheelsComponentsNow = false;
  if (_Car)
    for (WheelComponent* w : _Car->gameObject()->GetComponentsInChildren<WheelComponent>(true)) {
      GameObject* wheel = w->gameObject();
      const auto* tag = wheel->GetComponent<PartWheelTag>();
      const bool front = tag && tag->PartName == PartWheelTag::kFrontWheel;
      if (!tag || (!front && tag->PartName != PartWheelTag::kRearWheel)) continue;
      auto& wheels = front ? FrontWheelsComponents : RearWheelsComponents;
      if (Listed(wheels, wheel)) continue;
      auto* rim = wheel->GetComponentInChildren<RimComponent>(true);
      auto* tyre = wheel->GetComponentInChildren<TireComponent>(true);
      wheels.emplace_back(wheel);
      (front ? FrontRims : RearRims).emplace_back(rim ? rim->gameObject() : nullptr);
      (front ? FrontTyres : RearTyres).emplace_back(tyre ? tyre->gameObject() : nullptr);
      if (!tyre) continue;
      (front ? ForntTyreSize : RearTyreSize) = tyre->transform()->localScale();
      if (const auto* size = tyre->gameObject()->GetComponent<TireIndx>())
        (front ? initial_EquipedFrontTiresSize : initial_EquipedRearTiresSize) =
            (front ? EquipedFrontTiresSize : EquipedRearTiresSize) = size->Indx;
    }
  isWheelsComponentsReady = true;
}

void CarTiresData::ShowTypeOnTyres(int type) {
  if (type < 0 || type >= TyreStock::kTypes || TiresTypePath.empty()) return;
  std::shared_ptr<Material> material = Material::Load(TiresTypePath + std::to_string(type));
  if (!material) return;
  for (const auto* tyres : {&FrontTyres, &RearTyres})
    for (const Ref<GameObject>& tyre : *tyres)
      if (auto* renderer = TyreRenderer(tyre)) {
        if (renderer->sharedMaterials.empty()) renderer->sharedMaterials.push_back(material);
        else renderer->sharedMaterials[0] = material;
      }
}

// A tyre whose sidewall is not a surface of its own shows no brand.
void CarTiresData::ShowBrandOnTyres(int brand) {
  if (brand < 0 || brand >= TyreStock::kBrands || TiresBrandPath.empty()) return;
  std::shared_ptr<Material> material = Material::Load(TiresBrandPath + std::to_string(brand));
  if (!material) return;
  constexpr size_t kSidewall = WheelPartsGenerator::kSidewall;
  for (const auto* tyres : {&FrontTyres, &RearTyres})
    for (const Ref<GameObject>& tyre : *tyres) {
      auto* renderer = TyreRenderer(tyre);
      auto* filter = renderer ? renderer->gameObject()->GetComponent<MeshFilter>() : nullptr;
      if (!filter || !filter->mesh() || filter->mesh()->subMeshCount() <= static_cast<int>(kSidewall) ||
          renderer->sharedMaterials.empty())
        continue;
      auto& materials = renderer->sharedMaterials;
      if (materials.size() <= kSidewall) materials.resize(kSidewall + 1, materials.back());
      materials[kSidewall] = material;
    }
}

// Each new model takes the old one's world pose under the same wheel and the axle's tyre scale.
void CarTiresData::ShowSizeOnAxle(bool front, int size) {
  if (size < 0 || size > TireIndx::kLastSize || TiresPath.empty()) return;
  const Template* model = Resources::Load(TiresPath + std::to_string(size));
  if (!model) return;
  std::vector<Ref<GameObject>>& tyres = front ? FrontTyres : RearTyres;
  const std::vector<Ref<GameObject>>& wheels = front ? FrontWheelsComponents : RearWheelsComponents;
  for (size_t i = 0; i < tyres.size() && i < wheels.size(); ++i) {
    GameObject* old = tyres[i].get();
    if (!old || !wheels[i]) continue;
    Transform* at = old->transform();
    GameObject* copy = Instantiate(model, at->position(), at->rotation());
    if (!copy) continue;
    copy->transform()->SetParent(wheels[i]->transform(), true);
    copy->transform()->SetLocalScale(front ? ForntTyreSize : RearTyreSize);
    copy->transform()->SetSiblingIndex(at->GetSiblingIndex());
    Destroy(old);
    tyres[i] = copy;
  }
}

// The stages run in one frame; the type's and the brand's materials go on the new models.
void CarTiresData::Fitting() {
  if (!ApplyStoredTiresNow) return;
  ApplyStoredTiresNow = false;
  if (SetEquipedTiresSize) {
    SetEquipedTiresSize = false;
    ShowSizeOnAxle(true, EquipedFrontTiresSize);
    ShowSizeOnAxle(false, EquipedRearTiresSize);
    SetEquipedTiresTypes = true;
  }
  if (SetEquipedTiresTypes) {
    SetEquipedTiresTypes = false;
    ShowTypeOnTyres(EquipedTiresTypeIndx);
    SetEquipedTiresBrands = true;
  }
  if (SetEquipedTiresBrands) {
    SetEquipedTiresBrands = false;
    ShowBrandOnTyres(EquipedTiresBrandIndx);
  }
  Invoke(kDiscoveryWait, [this] { ResizeFrontRimsNow = ResizeRearRimsNow = SetEquipedTiresOrientation = true; });
  Invoke(kRediscoverWait, [this] {
    ClearWheelsComponentsNow = true;
    if (CarRimsData* rims = _Car ? _Car->gameObject()->GetComponentInChildren<CarRimsData>(true) : nullptr)
      rims->ClearWheelsComponentsNow = true;
  });
  TiresUsageActive = true;
}

// The rims grow or shrink across their face to fill the axle's tyres, and the hubs narrow with
// the profile; their width stays. Waits while the axle has no tyres.
void CarTiresData::ResizeRims(bool front) {
  bool& request = front ? ResizeFrontRimsNow : ResizeRearRimsNow;
  const std::vector<Ref<GameObject>>& tyres = front ? FrontTyres : RearTyres;
  if (!request || tyres.empty() || !tyres[0]) return;
  request = false;
  const auto* indx = tyres[0]->GetComponent<TireIndx>();
  if (!indx) return;
  float& size = front ? FrontRimSize : RearRimSize;
  size = TireIndx::RimScale(indx->Indx);
  for (const Ref<GameObject>& rim : front ? FrontRims : RearRims)
    if (rim) rim->transform()->SetLocalScale(glm::vec3(rim->transform()->localScale().x, size, size));
  ScaleHubs(front, indx->Indx);
}

void CarTiresData::ScaleHubs(bool front, int size) {
  if (!_Car) return;
  const std::string_view axle = front ? PartWheelTag::kFrontHub : PartWheelTag::kRearHub;
  for (BrakeHUBComponent* hub : _Car->gameObject()->GetComponentsInChildren<BrakeHUBComponent>(true))
    if (const auto* tag = hub->gameObject()->GetComponent<PartWheelTag>(); tag && tag->PartName == axle)
      hub->ScaleAcross(TireIndx::HubScale(size));
}

// The left wheels are their parts seen through a mirror, so a tyre there is the mirror image of a
// right one. A car carries one tyre turned round on both sides, not its mirror image: each right
// tyre is mirrored across its upright plane, which a round tyre can't show but its lettering and
// tread would, and its outer sidewall stays outside.
void CarTiresData::MirrorRightTyres() {
  if (!SetEquipedTiresOrientation || !_Car) return;
  const std::vector<RightWheelComponent*> corners = _Car->gameObject()->GetComponentsInChildren<RightWheelComponent>(true);
  for (RightWheelComponent* corner : corners)
    for (TireComponent* tyre : corner->gameObject()->GetComponentsInChildren<TireComponent>(true))
      if (tyre->Tire && tyre->Tire != tyre->gameObject()) tyre->Tire->transform()->SetLocalScale(kMirrored);
  if (!corners.empty()) SetEquipedTiresOrientation = false;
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
  // Never fitted, the car still shows its brand the right way round on every corner.
  ShowBrandOnTyres(EquipedTiresBrandIndx);
  SetEquipedTiresOrientation = true;
  isFirstTimeApplyTiresPacksData = true;
  ApplyNewTires = ApplyPurchasedTires = ApplyActiveTiresTypesData = ApplyActiveTiresTypes_List_Data = true;
}

}  // namespace velmora
