#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/io/SaveJournal.h"
#include "engine/reflect/Record.h"
#include "game/customisation/TyreStock.h"
#include "game/customisation/records/Active_TireTypeProfileDatabase.h"
#include "game/customisation/records/Active_TireTypeProfile_List_Database.h"
#include "game/customisation/records/Tires_Database.h"
#include "game/shell/saves/Paths_Master.h"

namespace velmora {

class Car;
class Car_Customizations_Database;
class GameObject;

// The tyres of the player's own car: the equipped sizes, type and brand, the set it drives on
// and the sets it has had (kept in the car's customisation file), the player's bought types and
// spare sets (the two player-wide tyre files), renewal from the spares, and on the map the wear
// of the set with the HUD's usage gauge.
class CarTiresData : public Component {
 public:
  static constexpr float kSetupWait = 2.0f;
  static constexpr float kReadWait = 0.25f;
  static constexpr float kStockSetWait = 2.0f;
  static constexpr float kStoreWait = 0.35f;
  static constexpr float kGripRestoreWait = 1.0f;
  static constexpr float kFirstWearWait = 1.5f;
  static constexpr float kSwitchWait = 0.5f;
  static constexpr float kDiscoveryWait = 0.15f;
  static constexpr float kRediscoverWait = 2.0f;
  // A right tyre's mesh: mirrored across its upright plane.
  static constexpr glm::vec3 kMirrored{1.0f, 1.0f, -1.0f};
  static constexpr float kBlinkHalf = 0.35f;
  static constexpr float kHintWait = 0.2f;
  static constexpr float kDisableWait = 4.0f;
  static constexpr float kWornGrip = 0.5f;
  // Wear is counted against this frame rate, so a point lasts as long on every machine.
  static constexpr float kWearFrameRate = 60.0f;
  // The renew hint's language-table key.
  static constexpr const char* kRenewHint = "TyresRenewHint";

  Ref<Car> _Car;
  std::string PlayerData_Path;
  std::string PurchasedTires_Database_EndPoint, TiresTypesPacks_Database_EndPoint;
  std::string CarName, CarID;
  // Tyre models by size, type materials by row and sidewall materials by brand: these prefixes
  // and the number.
  std::string TiresPath, TiresTypePath, TiresBrandPath;
  bool SetupPathNow = false;
  // Per front and rear wheel, in one order: the wheel object (the tyre's parent), its rim root and
  // its tyre object (the one with TireComponent), found below the car by their tags.
  std::vector<Ref<GameObject>> FrontWheelsComponents, FrontRims, FrontTyres, RearWheelsComponents, RearRims, RearTyres;
  // Where the shops' camera looks at the tyres from; set on the car template.
  Ref<GameObject> TiresViewPosition;
  // A front and a rear tyre object's local scale as found; a tyre put on in its place takes it.
  glm::vec3 ForntTyreSize{1.0f}, RearTyreSize{1.0f};
  bool ClearWheelsComponentsNow = false, GetWheelsComponentsNow = false;
  bool isWheelsComponentsReady = false;
  // Request: fit the equipped tyres again (after a preview or a take-over) and let the set wear;
  // with SetEquipedTiresSize the models are replaced by the equipped sizes first, and the type's
  // material and then the brand's follow. It always ends with the rim fit and the right tyres'
  // mirroring.
  bool ApplyStoredTiresNow = false, SetEquipedTiresSize = false, SetEquipedTiresTypes = false,
       SetEquipedTiresBrands = false;
  bool SetEquipedTiresOrientation = false;
  // The rims' scale across their face on each axle, for the size of that axle's tyres.
  bool ResizeFrontRimsNow = false, ResizeRearRimsNow = false;
  float FrontRimSize = 1.0f, RearRimSize = 1.0f;
  // Narrows the axle's brake hubs for a tyre size.
  void ScaleHubs(bool front, int size);

  int EquipedTiresTypeIndx = 0, EquipedTiresBrandIndx = 0;
  int initial_EquipedFrontTiresSize = 0, initial_EquipedRearTiresSize = 0;
  int EquipedFrontTiresSize = 0, EquipedRearTiresSize = 0;
  Active_TireTypeProfileDatabase activeTireType;
  Active_TireTypeProfile_List_Database activeTireTypesList;
  // The bought types and brands and the spare sets: the player-wide files.
  TyreStock stock;
  int NewTiresTypeIndx = 0;
  int NewTiresSetPack = 1;

  bool ApplyNewTires = false, ApplyActiveTiresTypesData = false, ApplyActiveTiresTypes_List_Data = false,
       ApplyActiveTiresTypes_PacksData = false, ApplyTiresTypesPacksData = false, ApplyPurchasedTires = false;
  bool isFirstTimeApplyTiresPacksData = false;
  bool TiresFileSearching = false;
  bool ActiveTires_TiresSpecs_FileSearching = false;
  Tires_Database ReadTires_Database_Json;
  Active_TireTypeProfileDatabase ReadActiveTires_Database_Json;
  Active_TireTypeProfile_List_Database ReadActiveTires_List_Database_Json;
  bool AddNewTiresNow = false, ApplyNewTiresTypeNow = false, RenewTireTypeNow = false;

  // Wear and the HUD gauge.
  int activeTireUsage = 100;
  float TiresTime_MultiplierFactor = 1.0f;
  float timer = 0.0f;
  bool TiresUsageActive = false;
  bool enableTiresUsage = false, disableTiresUsage = false;
  int setTiresUsageFirstTime_InGameplayIndx = 0;
  bool isTiresWarningActive = false;
  bool isTiresWarningDisabled = false;
  int isTiresWarningActiveIndx = 0;
  float redAlertTimer = 0.0f, whiteAlertTimer = 0.0f;

  VELMORA_FIELDS(CarTiresData, TiresViewPosition, SetupPathNow, EquipedTiresTypeIndx, EquipedTiresBrandIndx, EquipedFrontTiresSize,
                 EquipedRearTiresSize, NewTiresTypeIndx, NewTiresSetPack, ApplyNewTires, ApplyActiveTiresTypesData,
                 ApplyActiveTiresTypes_List_Data, ApplyActiveTiresTypes_PacksData, ApplyTiresTypesPacksData,
                 ApplyPurchasedTires, AddNewTiresNow, ApplyNewTiresTypeNow, RenewTireTypeNow, activeTireUsage,
                 TiresTime_MultiplierFactor, TiresUsageActive, enableTiresUsage, disableTiresUsage,
                 isTiresWarningActive, isTiresWarningDisabled)

  std::string PurchasedFile() const { return Paths_Master::FileIn(PlayerData_Path, PurchasedTires_Database_EndPoint); }
  std::string PacksFile() const { return Paths_Master::FileIn(PlayerData_Path, TiresTypesPacks_Database_EndPoint); }
  // Puts the type's material on every tyre; the tyres keep theirs when it does not load.
  void ShowTypeOnTyres(int type);
  // Puts the brand's material on every tyre's outer sidewall; the tyres keep theirs when it does
  // not load.
  void ShowBrandOnTyres(int brand);
  // Replaces an axle's tyre models by the model of that size (a preview until stored); the axle
  // keeps its tyres when the size is not one of the models.
  void ShowSizeOnAxle(bool front, int size);
  // The car's customisation file, where its tyre parts are kept.
  Car_Customizations_Database* Record() const;
  mutable Ref<Car_Customizations_Database> record_;
  // Puts the car's three tyre parts into its record and writes them with the player-wide files
  // of next in one step, so spare sets and the car's sets can't disagree after a kill; stock
  // becomes next once kept.
  bool KeepWithStock(const TyreStock& next);
  // Puts the car on a bought type other than the equipped one; false when it can't (not bought,
  // no spare set for a type the car never had, or nothing could be kept).
  bool SwitchTo(int type);

  void Awake() override;
  void Update() override;

 private:
  void PathSetup();
  void GaugeFirstTime();
  void Wear();
  void WarningBlink();
  void WarningReset();
  void EnableUsage();
  void DisableUsage();
  void WheelDiscovery();
  void Storing();
  void TakeOver();
  void ReadTyreFiles();
  void Fitting();
  void ResizeRims(bool front);
  void MirrorRightTyres();
  void AddNewTires();
  void ConfirmSwitch();
  void Renewal();
  void StockSet();
  void GripRestore();
  void Hint();
  void PutParts(bool tires, bool active, bool list);
  void WriteStockFile(const SaveJournal::Entry& file);
  bool OnMap() const;
  bool OwnCar() const;
  void ShowGauge(float fill, const std::string& text, bool white);
  void ShowSetOnGauge();
  // A usage as the gauge and the cards show it: 07% or, spaced, 07 %.
  static std::string Percent(int usage, bool spaced);
};

}  // namespace velmora
