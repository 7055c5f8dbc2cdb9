#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

struct CarsProfiles_Database;

// The garage hub around the shown car: the home, garage, customisation and owned-cars menus, the
// owned cars as cards (a pick shows that car on the turntable and makes it the active car), the
// shown car's specs and brand, and its sale. A sale sells the car on the turntable, and the owned
// cars without it, the new active car and the money are written in one step.
class Garage_Master : public Component {
 public:
  // A sale pays 65 % of the price, in whole credits.
  static constexpr int kSalePercent = 65;
  // Card places along the list, and where the list starts.
  static constexpr float kCardStride = 165.0f;
  static constexpr float kListStartX = 0.0f;
  static constexpr glm::vec3 kLoadPosition{100.0f, 0.0f, 100.0f};
  static constexpr float kParkDelay = 1.1f, kWakeDelay = 0.05f, kSpinnerDelay = 0.2f, kReleaseDelay = 0.35f;
  static constexpr float kSetupDelay = 1.0f, kSelectionSettle = 0.1f, kBrandDelay = 0.15f, kFindActiveDelay = 0.35f;
  static constexpr float kSaleLoadDelay = 0.15f, kSaleRefreshDelay = 0.25f, kSaleReselectDelay = 2.25f,
                         kSaleCloseDelay = 2.5f;

  static inline Ref<Garage_Master> instance;

  Ref<GameObject> Player;
  Ref<GameObject> PlayerCar;
  std::string PlayerCarsCustomizations;
  Ref<GameObject> CarParkingPosition;
  Ref<GameObject> PlayerOneCarContainer;
  Ref<GameObject> PlayerCarsListContainer;
  Ref<GameObject> PlayerCarsContent;
  bool isPlayerCarsStage = false;
  int ActiveCarIndx = 0;
  Ref<GameObject> SellPlayerCarsContainer;
  TemplateRef CarBox;
  bool Setup = false;
  bool Initialize = false;
  bool SetupPlayerCarsNow = false, RefreshPlayerCarsListNow = false, PlayerCarsInitialized = false, RefreshPlayerCarSelectionNow = false, FindPlayerActiveCarSelectionNow = false,
       SetupPlayerCarSelectionNow = false;
  std::vector<Ref<GameObject>> boxes;
  std::vector<int> inList;
  Ref<GameObject> OldButton, activeButton;
  int CurrentCarSelectionIndx = 0, NewCarSelectionIndx = 0;
  bool GetCarNow = false, GetCarSpecsNow = false;
  int GetCarIndx = 0;
  std::string CurrentCarName;
  int CurrentCarPriceOnSell = 0;
  std::string file;
  bool CalculatingCarPrice_OnSell = false, isSellingStage = false, SellCarNow = false, DeleteCarFilesNow = false;
  // The workshop beside the hub, switched on when the player goes there.
  Ref<GameObject> Workshop;

  VELMORA_FIELDS(Garage_Master, PlayerCarsCustomizations, CarParkingPosition, PlayerOneCarContainer,
                 PlayerCarsListContainer, PlayerCarsContent, isPlayerCarsStage, ActiveCarIndx, SellPlayerCarsContainer,
                 CarBox, Setup, Initialize, SetupPlayerCarsNow, RefreshPlayerCarsListNow, PlayerCarsInitialized,
                 RefreshPlayerCarSelectionNow, FindPlayerActiveCarSelectionNow, SetupPlayerCarSelectionNow,
                 CurrentCarSelectionIndx, NewCarSelectionIndx, GetCarNow, GetCarSpecsNow, GetCarIndx, CurrentCarName,
                 CurrentCarPriceOnSell, CalculatingCarPrice_OnSell, isSellingStage, SellCarNow, Workshop)
  VELMORA_ACTIONS(Garage_Master, Garage_GarageMenu, Garage_Back, Garage_CustomizationGo, Garage_CustomizationBack,
                  Garage_PlayerCarsGo, Garage_PlayerCarsBack, Garage_SellCar, Garage_WorkshopGo)

  // What the sale of a car of that price pays and offers.
  static int SaleValue(int price);

  void Garage_GarageMenu();
  void Garage_Back();
  void Garage_CustomizationGo();
  void Garage_CustomizationBack();
  // Leaves the hub for the workshop, which only leaves again for the open map.
  void Garage_WorkshopGo();
  void Garage_PlayerCarsGo();
  void Garage_PlayerCarsBack();
  // A card was picked: the car of that card is shown and becomes the active car.
  void Garage_GetCar();
  // The sell button: asks to sell the car on the turntable, or says the only car can't be sold.
  void Garage_SellCar();
  void Garage_Sell_Car_Accept();
  void Garage_Sell_Car_Cancel();
  void Garage_Sell_Car_OnlyOneCarFound();

  void Awake() override;
  void Update() override;

 private:
  void Garage_Setup();
  void Garage_SetupPlayerCars();
  void Garage_GetPlayerCar();
  void Garage_GetCarSpecs();
  void Garage_CarToSell_PricesManager();
  void Garage_SellCar_Manager();

  void BuildList(const CarsProfiles_Database& owned);
  void BuildOneCard(const CarsProfiles_Database& owned);
  void FillCard(GameObject* card, int index, const CarsProfiles_Database& owned);
  void RefreshList();
  void SelectionSteps();
  void SelectActiveCard();
  void ScrollTo(GameObject* card);
  void LoadCar();
  void ParkCar();
  void CloseSale(bool takeShownCar);
  void SetMenu(const Ref<GameObject>& from, const Ref<GameObject>& to);
  int OwnedCount() const;
  bool LoadBusy() const { return GetCarNow || GetCarIndx != 0; }
};

}  // namespace velmora
