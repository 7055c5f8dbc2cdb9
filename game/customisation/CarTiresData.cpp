#include "game/customisation/CarTiresData.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/customisation/TireComponent.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarTiresData);

namespace {

constexpr float kWarnUsage = SharedDatabaseProfiles_Master::MinimumTiresUsage;
constexpr float kWornUsage = SharedDatabaseProfiles_Master::ExpiredTiresUsage;

std::string Percent(int usage, bool spaced) { return NumberFormat::Format(usage, "00") + (spaced ? " %" : "%"); }

// A set is of the type its index names and wears at a pace; anything else is no set of ours.
bool IsSetOfItsType(const Active_TireTypeProfileDatabase& set) {
  return set.TireTypeIndx >= 0 && set.TireTypeIndx < TyreStock::kTypes &&
         set.TireTypeProfile.TireType == TyreStock::TypeName(set.TireTypeIndx) &&
         set.TireTypeProfile.TireUsageWaitingTime > 0.0f;
}

}  // namespace

void CarTiresData::Awake() {
  stock = TyreStock();
  NewTiresSetPack = 1;
  TiresTime_MultiplierFactor = 1.0f;
  Invoke(kSetupWait, [this] { SetupPathNow = true; });
}

void CarTiresData::Update() {
  PathSetup();
  GaugeFirstTime();
  Wear();
  WarningBlink();
  WarningReset();
  EnableUsage();
  DisableUsage();
  WheelDiscovery();
  Storing();
  TakeOver();
  ReadTyreFiles();
  Fitting();
  AddNewTires();
  ConfirmSwitch();
  Renewal();
}

Car_Customizations_Database* CarTiresData::Record() const {
  return _Car ? _Car->gameObject()->GetComponentInChildren<Car_Customizations_Database>() : nullptr;
}

bool CarTiresData::OnMap() const { return Gameplay_Master::instance.get() != nullptr; }

bool CarTiresData::OwnCar() const {
  Car_Profile* profile = _Car ? _Car->gameObject()->GetComponent<Car_Profile>() : nullptr;
  return profile && !profile->isClone;
}

void CarTiresData::ShowGauge(float fill, const std::string& text, bool white) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  if (ui->TiresUsageIcon) ui->TiresUsageIcon->fillAmount = fill;
  if (!ui->TiresUsageText) return;
  ui->TiresUsageText->text = text;
  if (GameThemes_Master* theme = GameThemes_Master::instance.get(); white && theme)
    ui->TiresUsageText->color = theme->WhiteColor;
}

// The gauge starts over from the set on the car, in white.
void CarTiresData::ShowSetOnGauge() {
  activeTireUsage = static_cast<int>(activeTireType.TireTypeProfile.TireUsage);
  ShowGauge(activeTireUsage / 100.0f, Percent(activeTireUsage, true), true);
}

// Once the account's folders are known: the player-wide tyre files are read a moment later,
// and a car that has no set yet gets the stock one.
void CarTiresData::PathSetup() {
  if (!SetupPathNow) return;
  Paths_Master* paths = Paths_Master::instance.get();
  if (!paths || !paths->isPathsReady || paths->PlayerData_Database_Path.empty()) return;
  _Car = gameObject()->GetComponentInParent<Car>();
  if (Car_Profile* profile = _Car ? _Car->gameObject()->GetComponent<Car_Profile>() : nullptr) {
    CarName = profile->CarName;
    CarID = std::to_string(profile->CarID);
  }
  PlayerData_Path = paths->PlayerData_Database_Path;
  PurchasedTires_Database_EndPoint = paths->PurchasedTires_EndPoint;
  TiresTypesPacks_Database_EndPoint = paths->TiresTypesPacks_EndPoint;
  TiresTypePath = paths->inGame_Customizations_TiresTypes_Database_Path;
  ClearWheelsComponentsNow = true;
  Invoke(kStockSetWait, [this] { StockSet(); });
  if (Files::IsDirectory(PlayerData_Path)) Invoke(kReadWait, [this] { TiresFileSearching = true; });
  else Files::CreateDirectories(PlayerData_Path);
  SetupPathNow = false;
}

// ---- Wear and the HUD gauge (map only; only the player's own car writes the gauge).

void CarTiresData::GaugeFirstTime() {
  if (!OnMap() || setTiresUsageFirstTime_InGameplayIndx != 0) return;
  if (OwnCar()) ShowSetOnGauge();
  setTiresUsageFirstTime_InGameplayIndx = 1;
}

// The set wears only while the car is driven hard: above 20 on the ground at full throttle.
void CarTiresData::Wear() {
  if (!OnMap() || !TiresUsageActive || !_Car) return;
  auto* controller = _Car->gameObject()->GetComponent<CarController>();
  auto* handler = _Car->gameObject()->GetComponent<Car_Handler>();
  if (!controller || !handler || controller->Speed <= 20 || !handler->isCarOnGround ||
      (controller->_ThrottleAxis < 1.0f && controller->_ThrottleAndBrakeAxis < 1.0f))
    return;
  TireTypeProfile& set = activeTireType.TireTypeProfile;
  if (set.TireUsage > kWornUsage) {
    timer += Time::deltaTime() * TiresTime_MultiplierFactor / kWearFrameRate;
    if (timer > set.TireUsageWaitingTime) {
      set.TireUsage = std::max(set.TireUsage - 1.0f, 0.0f);
      activeTireUsage = static_cast<int>(set.TireUsage);
      for (auto& entry : activeTireTypesList.Active_TireTypeProfile_List)
        if (entry.TireTypeProfile.TireType == set.TireType) entry.TireTypeProfile.TireUsage = set.TireUsage;
      timer = 0.0f;
      ApplyActiveTiresTypes_List_Data = true;
      ApplyActiveTiresTypes_PacksData = true;
      if (set.TireUsage <= kWarnUsage && isTiresWarningActiveIndx == 0) {
        isTiresWarningActive = true;
        Invoke(kHintWait, [this] { Hint(); });
        isTiresWarningActiveIndx = 1;
      }
    }
  }
  if (set.TireUsage <= kWornUsage) {
    if (auto* launch = _Car->gameObject()->GetComponent<Car_LaunchController>()) launch->ActiveRearWheelsGrip = kWornGrip;
    _Car->wheelsRear.grip = kWornGrip;
  }
  if (OwnCar()) ShowGauge(set.TireUsage > kWornUsage ? activeTireUsage / 100.0f : kWornUsage / 100.0f,
                          Percent(activeTireUsage, false), false);
}

void CarTiresData::WarningBlink() {
  if (!OnMap() || !OwnCar() || !TiresUsageActive || !isTiresWarningActive) return;
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  Text* text = ui ? ui->TiresUsageText.get() : nullptr;
  if (redAlertTimer < kBlinkHalf) {
    whiteAlertTimer = 0.0f;
    if (text && theme) text->color = theme->RedColor;
    redAlertTimer += Time::deltaTime();
  } else if (whiteAlertTimer < kBlinkHalf) {
    if (text && theme) text->color = theme->WhiteColor;
    whiteAlertTimer += Time::deltaTime();
  } else {
    redAlertTimer = 0.0f;
  }
}

void CarTiresData::WarningReset() {
  if (!isTiresWarningDisabled || !OnMap() || !TiresUsageActive) return;
  if (OwnCar()) {
    Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
    GameThemes_Master* theme = GameThemes_Master::instance.get();
    if (ui && ui->TiresUsageText && theme) ui->TiresUsageText->color = theme->WhiteColor;
  }
  redAlertTimer = whiteAlertTimer = 0.0f;
  isTiresWarningActive = false;
  isTiresWarningActiveIndx = 0;
  isTiresWarningDisabled = false;
}

void CarTiresData::EnableUsage() {
  if (!enableTiresUsage) return;
  if (OwnCar()) ShowSetOnGauge();
  TiresUsageActive = true;
  enableTiresUsage = false;
}

void CarTiresData::DisableUsage() {
  if (!disableTiresUsage) return;
  disableTiresUsage = false;
  Invoke(kDisableWait, [this] {
    if (!OwnCar()) return;
    TiresUsageActive = false;
    ShowGauge(0.1f, "10%", false);
  });
}

// The mechanic's renew hint, the first time a set warns, until the player has seen the quick menu.
void CarTiresData::Hint() {
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!tutorial || tutorial->TiresRenewTutorialsIndx != 0 || !ui) return;
  StoryDialogues_Master::ShowGuideLine(Shared_Ui_Master::GameCharactersKeys::Mechanic, kRenewHint);
  if (ui->TiresUsage_Container_Button)
    if (auto* pointer = ui->TiresUsage_Container_Button->GetComponent<ButtonSwitcher>();
        pointer && pointer->PointerObject)
      pointer->PointerObject->SetActive(true);
}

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
    if (activeTireUsage > kWarnUsage) {
      setTiresUsageFirstTime_InGameplayIndx = 0;
    } else if (OwnCar()) {
      isTiresWarningActive = true;
      ShowGauge(activeTireUsage / 100.0f, Percent(activeTireUsage, true), false);
    }
  }
  Invoke(kStoreWait, [this] { ApplyStoredTiresNow = true; });
}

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
