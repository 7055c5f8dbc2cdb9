/*
 * Runs a car's rims as a chain of flags: timers or other code raise a flag, and the Update that
 * finds its needs met lowers it and does the step. PathSetup finds the car, ReadStored takes the
 * equipped rims from the car's record once it has been read, and FitStored loads their templates
 * and swaps them in through Refit. Anything that changes the rims raises ClearWheelsComponentsNow,
 * which makes Discovery empty the axle lists and fill them again. Store goes the other way and
 * writes the current choice into the record.
 */
#include "game/customisation/CarRimsData.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/cars/body/TireComponent.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/wheels/BrakeHUBComponent.h"
#include "game/cars/wheels/PartWheelTag.h"
#include "game/cars/wheels/RimComponent.h"
#include "game/cars/wheels/WheelParts.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/customisation/PartViewObj.h"
#include "game/customisation/RimsCatalogue.h"
#include "game/shell/saves/Paths_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarRimsData);

namespace {

// An empty set path, which is also what callers pass while there is no Paths_Master, falls back to
// the built-in folder.
std::string Folder(const std::string& set, const char* fallback) { return set.empty() ? std::string(fallback) : set; }

// Compares object identity, not content. Two searches with no clearing between them append the
// same wheels twice to WheelsComponent, and this test keeps Sort from listing them twice.
template <class T>
bool Listed(const std::vector<Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == item; });
}

}  // namespace

bool CarRimsData::IsCatalogueRim(const std::string& name) { return RimsCatalogue::IndexOf(name) >= 0; }

// The name is checked before it becomes part of an asset path. The stock name must pass the same
// check, so the car's own stock rim loads only while the catalogue lists kStockRim.
const Template* CarRimsData::LoadRim(const GameObject& car, const std::string& name) {
  if (!IsCatalogueRim(name)) {
    Log::Error("rims: \"", name, "\" is not a rim of the catalogue; it is not fitted");
    return nullptr;
  }
  const Paths_Master* paths = Paths_Master::instance.get();
  if (name != kStockRim)
    return Resources::Load(Folder(paths ? paths->inGame_Customizations_Rims_Database_Path : "", "Customizations/Rims/") + name);
  // The stock rim belongs to the car model, so its path is built from the profile. With the
  // fallback folder, brand "A" and name "B" give "Cars/PlayerCars/A/B Components/RimStock".
  const auto* profile = car.GetComponent<Car_Profile>();
  if (!profile) return nullptr;
  return Resources::Load(Folder(paths ? paths->inGame_Cars_Database_Path : "", "Cars/PlayerCars/") + profile->CarBrand + "/" +
                         profile->CarName + " Components/" + kStockRim);
}

GameObject* CarRimsData::ReplaceRim(GameObject& oldRoot, const Template& rim) {
  Transform* old = oldRoot.transform();
  GameObject* copy = Instantiate(&rim, old->position(), old->rotation());
  if (!copy) return nullptr;
  // Parenting keeps the world pose, so the local position and scale have to be set after it. Only
  // the local x survives: an old root at (0.1, 0.02, 0.03) gives a copy at (0.1, 0, 0), centred on
  // the wheel's axis.
  copy->transform()->SetParent(old->parent(), true);
  copy->transform()->SetLocalPosition(glm::vec3(old->localPosition().x, 0.0f, 0.0f));
  copy->transform()->SetLocalScale(old->localScale());
  copy->transform()->SetSiblingIndex(old->GetSiblingIndex());
  // Comes last, because parent, pose, scale and sibling index are all read from the old root.
  // Callers must drop their pointer to it.
  Destroy(&oldRoot);
  return copy;
}

// The equipped rims count as owned from the start, so slot 0 is set for a car on stock rims. The
// range test guards the write, since both indices are open fields that may hold other values.
void CarRimsData::Awake() {
  PurchasedRims.assign(kOwnedSlots, 0);
  EquipedFrontRimsName = EquipedRearRimsName = kStockRim;
  for (int i : {EquipedFrontRimsIndex, EquipedRearRimsIndex})
    if (i >= 0 && i < kOwnedSlots) PurchasedRims[static_cast<size_t>(i)] = 1;
  Invoke(kFirstDiscovery, [this] { ClearWheelsComponentsNow = true; });
  Invoke(kPathWait, [this] { SetupPathNow = true; });
}

void CarRimsData::Update() {
  PathSetup();
  Discovery();
  Store();
  ReadStored();
  FitStored();
}

Car_Customizations_Database* CarRimsData::Record() const {
  return Car_Customizations_Database::Of(car_.get(), record_);
}

void CarRimsData::PathSetup() {
  // The flag stays up until Paths_Master exists, so this is tried again on each frame and the file
  // timer starts only after the car has been looked up.
  if (!SetupPathNow || !Paths_Master::instance) return;
  SetupPathNow = false;
  car_ = gameObject()->GetComponentInParent<Car>();
  Invoke(kFileWait, [this] { RimsFileSearching = true; });
}

void CarRimsData::Discovery() {
  if (ClearWheelsComponentsNow) {
    ClearWheelsComponentsNow = false;
    WheelsComponent.clear();
    for (auto* list : {&Rims, &BrakeCalipers, &BrakeHUBPosition, &FrontWheelsComponents, &RearWheelsComponents,
                       &FrontRimsObjs, &RearRimsObjs, &FrontRims, &RearRims, &FrontTyreParent, &RearTyreParent,
                       &FrontTyresObjs, &RearTyresObjs, &FrontBrakeCalipers, &RearBrakeCalipers})
      list->clear();
    BrakeHUBComponents.clear();
    FrontBrakeHUBComponent.clear();
    RearBrakeHUBComponent.clear();
    Invoke(kDiscoveryWait, [this] { GetWheelsComponentsNow = true; });
  }
  // Waits for car_ as well as for the timer, because the wheels are searched from the car's root
  // while the painted part views are searched from this object.
  if (GetWheelsComponentsNow && car_) {
    GetWheelsComponentsNow = false;
    for (WheelComponent* w : car_->gameObject()->GetComponentsInChildren<WheelComponent>()) WheelsComponent.emplace_back(w);
    Rims_PaintedPartsObjsView.clear();
    for (PartViewObj* view : gameObject()->GetComponentsInChildren<PartViewObj>(true)) Rims_PaintedPartsObjsView.emplace_back(view);
    SetWheelsComponentsNow = true;
  }
  Sort();
  if (SetWheelsBrakeHUB_Components) {
    SetWheelsBrakeHUB_Components = false;
    for (const Ref<BrakeHUBComponent>& hub : BrakeHUBComponents)
      if (hub) hub->GetBrakeHUBNow = true;
  }
}

// Each axle's lists hold one entry per wheel in one order: entry i of the rims, rim roots, tyres and
// wheels is the same wheel.
void CarRimsData::Sort() {
  // With no wheels found the flag stays up and the hubs are not asked to refresh.
  if (!SetWheelsComponentsNow || WheelsComponent.empty()) return;
  SetWheelsComponentsNow = false;
  for (const Ref<WheelComponent>& ref : WheelsComponent) {
    GameObject* wheel = ref ? ref->gameObject() : nullptr;
    const auto* tag = wheel ? wheel->GetComponent<PartWheelTag>() : nullptr;
    if (!tag) continue;
    if (auto* hub = wheel->GetComponent<BrakeHUBComponent>()) {
      if (!Listed(BrakeHUBComponents, hub)) {
        BrakeHUBComponents.emplace_back(hub);
        BrakeCalipers.push_back(hub->BrakeCaliper);
        BrakeHUBPosition.push_back(hub->BrakeHUBPosition);
      }
      const bool front = tag->PartName == PartWheelTag::kFrontHub;
      // A hub joins an axle only by its hub tag. The object then goes on to the wheel test below,
      // where a hub tag matches neither wheel name and is skipped.
      if ((front || tag->PartName == PartWheelTag::kRearHub) && !Listed(front ? FrontBrakeHUBComponent : RearBrakeHUBComponent, hub)) {
        (front ? FrontBrakeHUBComponent : RearBrakeHUBComponent).emplace_back(hub);
        (front ? FrontBrakeCalipers : RearBrakeCalipers).push_back(hub->BrakeCaliper);
      }
    }
    const bool front = tag->PartName == PartWheelTag::kFrontWheel;
    if (!front && tag->PartName != PartWheelTag::kRearWheel) continue;
    if (Listed(front ? FrontWheelsComponents : RearWheelsComponents, wheel)) continue;
    auto* rim = wheel->GetComponentInChildren<RimComponent>(true);
    auto* tyre = wheel->GetComponentInChildren<TireComponent>(true);
    // A wheel without a rim or tyre still gets a null entry in each list. Skipping it would shift
    // the later wheels and break the shared index, so readers must test entries for null.
    GameObject* mesh = rim ? rim->Mesh() : nullptr;
    Rims.emplace_back(mesh);
    (front ? FrontWheelsComponents : RearWheelsComponents).emplace_back(wheel);
    (front ? FrontRimsObjs : RearRimsObjs).emplace_back(rim ? rim->gameObject() : nullptr);
    (front ? FrontRims : RearRims).emplace_back(mesh);
    (front ? FrontTyreParent : RearTyreParent).emplace_back(wheel);
    (front ? FrontTyresObjs : RearTyresObjs).emplace_back(tyre ? tyre->gameObject() : nullptr);
    // One size is kept per axle, and the last tyre found on it wins.
    if (tyre) (front ? ForntTyreSize : RearTyreSize) = tyre->transform()->localScale();
  }
  // Discovery tests this flag right after Sort returns, so the hubs are told to refresh in the
  // same frame.
  SetWheelsBrakeHUB_Components = true;
}

void CarRimsData::Store() {
  if (!ApplyNewRims) return;
  Car_Customizations_Database* record = Record();
  // The request is kept until the car has a record, so a choice made early is written later.
  if (!record) return;
  ApplyNewRims = false;
  record->Record().rims_Database =
      Rims_Database(EquipedFrontRimsName, EquipedFrontRimsIndex, EquipedRearRimsName, EquipedRearRimsIndex, PurchasedRims);
  record->SaveNewCarsProfilesNow = true;
  ClearWheelsComponentsNow = true;
}

// A car whose file is still being read waits for it, so the stock rims never replace stored ones.
// A stored rim that is not in the catalogue leaves that axle on the stock rim.
void CarRimsData::ReadStored() {
  if (!RimsFileSearching || !car_) return;
  Car_Customizations_Database* record = Record();
  if (record && !record->isReadSettled()) return;
  RimsFileSearching = false;
  const Rims_Database stored = record ? record->Record().rims_Database : Rims_Database();
  // An empty ownership list means that no rims were ever stored. The current values are then
  // stored through ApplyNewRims, which Store picks up on the next frame, and nothing is refitted.
  if (stored.PurchasedRims.empty()) {
    ApplyNewRims = true;
    return;
  }
  PurchasedRims = stored.PurchasedRims;
  // The list always ends up with kOwnedSlots entries: a shorter one is padded with 0 and a longer
  // one is cut. Catalogue places index it directly below, so they must stay under kOwnedSlots.
  // Slot 0 is forced to owned because it is the stock fallback.
  PurchasedRims.resize(kOwnedSlots, 0);
  PurchasedRims[0] = 1;
  // The name picks the rim; its number is the rim's place in the catalogue, whatever the file says.
  auto take = [&](const std::string& name, int indx, std::string& toName, int& toIndx) {
    // Say the file holds a name with number 7 and the catalogue has that name at 3. If
    // PurchasedRims[3] is 1, the rim is kept with number 3 and a warning; if it is 0, the axle
    // gets the stock rim and number 0.
    const int at = RimsCatalogue::IndexOf(name);
    const bool fits = at >= 0 && PurchasedRims[static_cast<size_t>(at)] == 1;
    if (!fits) Log::Error("rims: the stored rim \"", name, "\" is not one this car owns in the catalogue; the stock rim stays");
    else if (at != indx) Log::Warning("rims: the stored rim \"", name, "\" said number ", indx, ", the catalogue ", at);
    toName = fits ? name : kStockRim;
    toIndx = fits ? at : 0;
  };
  take(stored.EquipedFrontRimsName, stored.EquipedFrontRimsIndx, EquipedFrontRimsName, EquipedFrontRimsIndex);
  take(stored.EquipedRearRimsName, stored.EquipedRearRimsIndx, EquipedRearRimsName, EquipedRearRimsIndex);
  Invoke(kLoadWait, [this] { ApplyStoredRimsNow = true; });
}

void CarRimsData::FitStored() {
  if (ApplyStoredRimsNow && car_) {
    ApplyStoredRimsNow = false;
    // An axle on the stock name is left alone. The template is kept in a member because the
    // fitting happens kFitWait later, and a null template never raises the flag.
    if (EquipedFrontRimsName != kStockRim && (FrontRimObj = LoadRim(*car_->gameObject(), EquipedFrontRimsName)))
      Invoke(kFitWait, [this] { Set_FrontRimsObjs = true; });
    if (EquipedRearRimsName != kStockRim && (RearRimObj = LoadRim(*car_->gameObject(), EquipedRearRimsName)))
      Invoke(kFitWait, [this] { Set_RearRimsObjs = true; });
  }
  // By the timers, the register is filled about 1.35 s after Awake (1.25 + 0.1), while the fitting
  // comes at 3.75 s at the earliest (1 + 2 + 0.25 + 0.5), so the rim roots are known by then.
  if (Set_FrontRimsObjs) {
    Set_FrontRimsObjs = false;
    Refit(FrontRimsObjs, FrontRimObj, NewFrontRim);
  }
  if (Set_RearRimsObjs) {
    Set_RearRimsObjs = false;
    Refit(RearRimsObjs, RearRimObj, NewRearRim);
  }
}

// The axle lists and the hubs follow at the next discovery.
void CarRimsData::Refit(std::vector<Ref<GameObject>>& roots, const Template* rim, Ref<GameObject>& last) {
  if (!rim) return;
  // Each replaced root is overwritten in the list at once, since the old object is being
  // destroyed. A failed copy keeps the old rim, and last ends as the final copy made.
  for (Ref<GameObject>& root : roots)
    if (root)
      if (GameObject* copy = ReplaceRim(*root, *rim)) root = last = copy;
  ClearWheelsComponentsNow = true;
}

}  // namespace velmora
