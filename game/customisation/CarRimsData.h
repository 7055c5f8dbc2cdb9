#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/customisation/records/Rims_Database.h"

namespace velmora {

class BrakeHUBComponent;
class Car;
class Car_Customizations_Database;
class PartViewObj;
class WheelComponent;

// A car's rims: which rim sits on each axle and which rims the car owns, kept in the car's file and
// fitted when the car comes alive; and the register of the car's wheel, rim, tyre and hub objects
// by axle, emptied and found again after anything replaces them.
class CarRimsData : public Component {
 public:
  static constexpr int kOwnedSlots = 100;
  static constexpr const char* kStockRim = "RimStock";
  static constexpr float kPathWait = 1.0f, kFirstDiscovery = 1.25f, kDiscoveryWait = 0.1f, kFileWait = 2.0f,
                         kLoadWait = 0.25f, kFitWait = 0.5f;

  std::vector<int> PurchasedRims;
  std::string EquipedFrontRimsName = kStockRim, EquipedRearRimsName = kStockRim;
  int EquipedFrontRimsIndex = 0, EquipedRearRimsIndex = 0;
  bool SetupPathNow = false, RimsFileSearching = false, ApplyNewRims = false, ApplyStoredRimsNow = false,
       Set_FrontRimsObjs = false, Set_RearRimsObjs = false;
  const Template* FrontRimObj = nullptr;
  const Template* RearRimObj = nullptr;
  Ref<GameObject> NewFrontRim, NewRearRim;

  bool ClearWheelsComponentsNow = false, GetWheelsComponentsNow = false, SetWheelsComponentsNow = false,
       SetWheelsBrakeHUB_Components = false;
  std::vector<Ref<WheelComponent>> WheelsComponent;
  std::vector<Ref<PartViewObj>> Rims_PaintedPartsObjsView;
  std::vector<Ref<GameObject>> Rims, BrakeCalipers, BrakeHUBPosition, FrontWheelsComponents, RearWheelsComponents,
      FrontRimsObjs, RearRimsObjs, FrontRims, RearRims, FrontTyreParent, RearTyreParent, FrontTyresObjs, RearTyresObjs,
      FrontBrakeCalipers, RearBrakeCalipers;
  std::vector<Ref<BrakeHUBComponent>> BrakeHUBComponents, FrontBrakeHUBComponent, RearBrakeHUBComponent;
  glm::vec3 ForntTyreSize{1.0f}, RearTyreSize{1.0f};

  VELMORA_FIELDS(CarRimsData, EquipedFrontRimsName, EquipedRearRimsName, EquipedFrontRimsIndex, EquipedRearRimsIndex)

  // A rim name that may become an asset path: one the rim catalogue lists.
  static bool IsCatalogueRim(const std::string& name);
  // The shared rim template of that name, or the car's own stock rim; null for any other name.
  static const Template* LoadRim(const GameObject& car, const std::string& name);
  // Puts a new copy of the rim template in place of a rim root: same parent, world rotation and
  // local scale, on the wheel's axis. The copy, or null when the template is missing.
  static GameObject* ReplaceRim(GameObject& oldRoot, const Template& rim);

  void Awake() override;
  void Update() override;

 private:
  void PathSetup();
  void Discovery();
  void Sort();
  void Store();
  void ReadStored();
  void FitStored();
  void Refit(std::vector<Ref<GameObject>>& roots, const Template* rim, Ref<GameObject>& last);
  Car_Customizations_Database* Record() const;

  Ref<Car> car_;
  mutable Ref<Car_Customizations_Database> record_;
};

}  // namespace velmora
