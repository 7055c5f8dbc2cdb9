#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/cars/session/CarBuildsShop.h"

namespace velmora {

class Car_Builds;
class ListCard;
class Text;

// The builds screen of the garage car: a card per build, the selected build previewed in the specs
// panel, and an order (already equipped, equip an owned build for nothing, or buy one) asked in
// the message box. A purchase charges the wallet and writes the car's file in one step, then puts
// the build's tuning on the garage car at once.
class CarBuilds_Master : public CarBuildsShop {
 public:
  static constexpr float kStartSetup = 3.0f, kStartCards = 4.0f, kBrandDelay = 0.15f, kSpecsDelay = 0.25f;
  static constexpr float kSettle = 0.1f, kAudioDelay = 1.5f, kMessageClose = 2.0f, kQuitShrink = 0.5f;

  static inline Ref<CarBuilds_Master> instance;

  Ref<GameObject> Player;
  std::vector<Ref<ListCard>> CarBuilds;
  Ref<GameObject> BuildsBuy_Button, Tutorial_BuyButton, BackButton, BuildInfoContainer;
  Ref<Text> BuildLabelText, BuildInfoText;
  // The build object last loaded for the selected card (its tuning record only).
  Ref<GameObject> BuildProfile;
  int BuildIndx = 0;
  Ref<GameObject> OldButton, activeButton;
  bool Setup = false, Initialize = false, DisableBuildsCards = false, SetupCarBuildsNow = false,
       ReSetupCarBuildsNow = false, GetCarSpecsNow = false, Check_Order_CarBuild = false, ShowPurchaseMessage = false,
       ShowAlreadyEquipedMessage = false, NoEnoughMoneyMessage = false, Setup_NewCarBuild_Now = false;
  bool isCheck_Order_CarBuildStage = false;

  VELMORA_FIELDS(CarBuilds_Master, BuildsBuy_Button, Tutorial_BuyButton, BackButton, BuildInfoContainer, BuildLabelText,
                 BuildInfoText, Initialize, CarBuildsStage)
  VELMORA_ACTIONS(CarBuilds_Master, CarBuilds_CarBuildMenu, CarBuilds_Buy_NewCarBuild, CarBuilds_CarBuildQuit)

  void CarBuilds_CarBuildMenu();
  void CarBuilds_Get_NewCarBuild();
  void CarBuilds_Buy_NewCarBuild();
  void CarBuilds_CarBuildQuit();
  void CarBuild_PurchaseCarBuild_Yes_Action();
  void CarBuild_PurchaseCarBuild_No_Action();
  void CarBuild_PurchaseCarBuild_Okay_Action();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetupSteps();
  void Cards();
  void CardsAfterPurchase();
  void MarkCards();
  void Specs();
  void Order();
  void EquipOnCar();
  Car_Builds* Builds() const;
  ListCard* CardOf(int build) const;
  void ShowBuild(int build);
  void LoadSelected();
  void BuyButtonLabel(const char* key, bool blank);
  void CloseTimedMessage();
  void BackToScreen();
  void TutorialBack();

  Ref<GameObject> ReturnMenu_;
};

}  // namespace velmora
