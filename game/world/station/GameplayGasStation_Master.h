#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/session/MapGasStation.h"

namespace velmora {

class Card_Animator_Ref;
class Car_Gas;
class CarTiresData;
class ListCard;
struct GasProfile;
struct Active_TireTypeProfileDatabase;

// The map's gas station: its screen with the tyre-types, fuel and player-cars tabs, the fuel
// sale, and on the HUD the fuel gauge with its low-fuel warning and the refill card.
class GameplayGasStation_Master : public MapGasStation {
 public:
  static constexpr float kGaugeLitres = 50.0f;
  static constexpr float kGaugeFill = 0.425f;
  static constexpr float kWarningLitres = 5.0f;
  static constexpr float kBlinkHalfPeriod = 0.35f;
  static constexpr float kHighlightEndDelay = 2.0f;
  // What the station lesson pays when the car leaves.
  static constexpr int kLessonSkillsPoints = 2;
  static constexpr const char* kRefillPlacement = "GasRefill";

  static inline Ref<GameplayGasStation_Master> instance;

  Ref<GameObject> Player;

  // The screen (authored with the map's managers).
  std::vector<Ref<Button>> GasStationViewTabs;
  Ref<GameObject> TiresTypesContainer, TiresTypesUsageContainer, TiresTypesBalanceContainer,
      TiresPacksApply_Change_Buy_Container, GasContainer, GasUsageContainer, Gas_BuyButtonsContainer,
      PlayerCarsContainer, TiresBackground, GalonBackground, GasBackground;
  Ref<Image> GasUsageBar;
  Ref<Text> GasUsageText;
  // The fuel cards, one per row of the fuel-pack table, collected from GasContainer.
  std::vector<Ref<ListCard>> GasBoxes;

  // Tyre-types tab: a card per row of the tyre-types table, the set of the picked type, its
  // grip against drift, and one action button ("Switch" another bought type on, "Renew" the
  // worn set from a spare one); the pack view sells sets of the picked type.
  Ref<GameObject> TiresOptionsContainer, TiresTypesPacksContainer;
  std::vector<Ref<ListCard>> TiresTypesBoxes, TiresTypesPacksBoxes;
  std::vector<int> TiresTypesSetPacks;
  // The picture behind the type cards, one sprite per row of the tyre-types table.
  std::vector<std::string> TiresBackgrounds;
  Ref<Text> TiresTypeText, TiresUsageText;
  Ref<Image> TiresUsageBar, TiresGripBar, TiresDriftBar;
  Ref<Button> Switch_Renew_Button;
  int NewTiresTypeIndx = 0;
  int EquipedTiresTypeIndx = 0;
  int NewTiresSetPackIndx = 0;
  int TiresPrice = 0;
  Ref<GameObject> TiresType_OldButton, TiresType_activeButton, TiresTypePack_OldButton, TiresTypePack_activeButton;

  // The HUD's quick tyre menu: twins of the type cards, the set panel and the action button, at
  // the same positions and driven by the same steps; its renewal goes the rewarded-video way.
  Ref<GameObject> TiresQuickMenu_Container, TiresQuickMenu_TiresTypesContainer, TiresQuickMenu_TiresTypesUsageContainer,
      TiresQuickMenu_TiresBackgrounds;
  std::vector<Ref<ListCard>> TiresQuickMenu_TiresTypesBoxes;
  Ref<Text> TiresQuickMenu_TiresTypeText, TiresQuickMenu_TiresUsageText;
  Ref<Image> TiresQuickMenu_TiresUsageBar, TiresQuickMenu_TiresGripBar, TiresQuickMenu_TiresDriftBar;
  Ref<Button> TiresQuickMenu_Switch_Renew_Button;
  Ref<GameObject> TiresQuickMenu_TiresType_OldButton, TiresQuickMenu_TiresType_activeButton;
  bool isTires_QuickMenuStage = false;
  bool RenewTires_ByRewardedAdNow = false;

  Ref<Image> GasBarMask, GasBar, GasIcon;
  bool isGasWarningActive = false;
  int isGasWarningActiveIndx = 0;
  float redAlertTimer = 0.0f, whiteAlertTimer = 0.0f;
  // The HUD's refill card: slides in while the fuel is low, pressable once it is fully in.
  Ref<GameObject> Quick_Gas_Refill_Container;
  Ref<Button> Quick_Gas_Refill_Button;
  bool Enable_GasQuick_Refill_Animator = false;

  // The station's prompt is up during a stop; its screen is open; which tab shows.
  bool isGasStationOnHold = false;
  bool isGasStationStage = false;
  bool isTires_TypesStage = false, isGas_Stage = false, isPlayerCars_Stage = false;
  Ref<GameObject> ActiveTab;
  Ref<GameObject> ActiveGasStationContainer;
  int NewGasIndx = 0;
  Ref<GameObject> Gas_OldButton, Gas_activeButton;
  // The screen to bring back after a shortage notice.
  Ref<GameObject> actveContainer;

  bool Setup = true;
  bool Setup_OnPlayerCarChanged = false;
  bool ResetPurchased_Imported_IconsNow = false;
  bool CheckFoucsedSelectionTriggered = false;
  bool CheckFoucsedSelectionNow = false;
  bool SetupGasNow = false;
  bool FillGasNow = false;
  bool FillGasNow_ByRewardedAdNow = false;
  bool SetNewTiresTypeData = false;
  bool ResetPurchased_TiresPacksNow = false;
  bool CalculatingTiresTotalPrice = false;
  bool CalculatingTiresTotalPrice_OnPurchase = false;

  VELMORA_FIELDS(GameplayGasStation_Master, Player, GasStationViewTabs, TiresTypesContainer, TiresTypesUsageContainer,
                 TiresTypesBalanceContainer, TiresPacksApply_Change_Buy_Container, GasContainer, GasUsageContainer,
                 Gas_BuyButtonsContainer, PlayerCarsContainer, TiresBackground, GalonBackground, GasBackground,
                 GasUsageBar, GasUsageText, GasTank, GasBarMask, GasBar, GasIcon, isGasWarningActive,
                 isGasWarningActiveIndx, Quick_Gas_Refill_Container, Quick_Gas_Refill_Button, isGasStationOnHold,
                 isGasStationStage, isTires_TypesStage, isGas_Stage, isPlayerCars_Stage, NewGasIndx, Setup,
                 Setup_OnPlayerCarChanged, ResetPurchased_Imported_IconsNow, CheckFoucsedSelectionTriggered,
                 CheckFoucsedSelectionNow, SetupGasNow, CheckGasPercentageNow, FillGasNow,
                 FillGasNow_ByRewardedAdNow, TiresOptionsContainer, TiresTypesPacksContainer, TiresTypesSetPacks,
                 TiresTypeText, TiresUsageText, TiresUsageBar, TiresGripBar, TiresDriftBar, Switch_Renew_Button,
                 NewTiresTypeIndx, EquipedTiresTypeIndx, NewTiresSetPackIndx, TiresPrice, SetNewTiresTypeData,
                 ResetPurchased_TiresPacksNow, CalculatingTiresTotalPrice, CalculatingTiresTotalPrice_OnPurchase,
                 TiresQuickMenu_Container, TiresQuickMenu_TiresTypesContainer, TiresQuickMenu_TiresTypesUsageContainer,
                 TiresQuickMenu_TiresTypeText, TiresQuickMenu_TiresUsageText, TiresQuickMenu_TiresUsageBar,
                 TiresQuickMenu_TiresGripBar, TiresQuickMenu_TiresDriftBar, TiresQuickMenu_Switch_Renew_Button,
                 isTires_QuickMenuStage, RenewTires_ByRewardedAdNow, TiresBackgrounds, TiresQuickMenu_TiresBackgrounds)

  // Scene buttons.
  void GPGSM_GasStationGo();
  void GPGSM_GasStationBack();
  void GPGSM_OpenTiresTypes();
  void GPGSM_OpenGas();
  void GPGSM_OpenCars();
  void GPGSM_GasPacks_Buy();
  void GPGSM_Refill_Gas_By_WatchAd();
  void GPGSM_OpenTiresTypesPacks_Go();
  void GPGSM_OpenTiresTypesPacks_Back();
  void GPGSM_OrderingTires();
  void Skip_GasStationTutorial();
  void GPGSM_TiresQuickMenu_Open();
  void GPGSM_TiresQuickMenu_Close();
  VELMORA_ACTIONS(GameplayGasStation_Master, GPGSM_GasStationGo, GPGSM_GasStationBack, GPGSM_OpenTiresTypes,
                  GPGSM_OpenGas, GPGSM_OpenCars, GPGSM_GasPacks_Buy, GPGSM_Refill_Gas_By_WatchAd,
                  GPGSM_OpenTiresTypesPacks_Go, GPGSM_OpenTiresTypesPacks_Back, GPGSM_OrderingTires,
                  Skip_GasStationTutorial, GPGSM_TiresQuickMenu_Open, GPGSM_TiresQuickMenu_Close)

  // Bound at wiring: the card handlers and the action button's two roles.
  void GPGSM_GasPacks_Get();
  void GPGSM_GetNewTiresTypes();
  void GPGSM_TiresQuickMenu_GetNewTiresTypes();
  void GPGSM_GetNewTiresTypesPack();
  void GPGSM_SwitchTires();
  void GPGSM_RenewTires();
  // The message box's answers to a tyre purchase.
  void GPGSM_OrderingTires_BuyAndEquip();
  void GPGSM_OrderingTires_Cancel();
  void GPGSM_Okay_NoEnoughMoney();
  void ClosePurchaseBox();

  int PackPrice(int type, int packCard) const;

  void Awake() override;
  void Update() override;

 private:
  void GPGSM_Setup();
  void GPGSM_ResetPurchased_Imported_Icons();
  void GPGSM_SetTiresTypes();
  void GPGSM_RefereshTiresTypesPacks();
  void GPGSM_Gas_Setup();
  void GPGSM_PricesManager();
  void GPGSM_Refill_Gas_By_RewardedAd();
  void GPGSM_Renew_Tires_By_RewardedAd();

  void WireCards();
  void MarkGasCards();
  void FollowSelectedTab();
  void ShowTab(int tab);
  void ShowTankPanel();
  void CheckGasPercentage();
  void GasWarningBlink();
  void FillGas();
  void ShowShortage(const std::string& text);
  void SetRefillCard(bool usable);
  Card_Animator_Ref* RefillCard() const;
  void OpenRefillCard();
  void CloseRefillCard();
  bool isRefillCardOpen() const;
  void RefillCardReady();
  void ShowDriving(bool on);
  void ShowUnderQuickMenu(bool driving);
  Car_Gas* CarGas() const;
  CarTiresData* Tyres() const;
  void WireTyreCards();
  void ShowTyreType();
  void MarkEquippedTyreCards();
  void ShowTyreBackgrounds();
  void RestoreStoredTyres();
  void SetActionButtons(bool renew, bool enabled);
  void SetActionButton(Button* b, bool renew, bool enabled);
  void RenewOnCar();
  void BackToStation();
  // Lesson steps: each acts only at its own step of the map's chain.
  static bool InLesson();
  // The tutorial chain is done (or at its last step, past the station).
  static bool ChainCompleted();
  static bool LessonStep(int from, int to);
  static void BindLessonButton(size_t step, std::function<void()> next);
  void Tutorial_ActivateGasStation_ChangeTiresPack_NewTutorial();
  void Tutorial_ActivateGasStation_Back_NewTutorial();
  bool PickCard(Ref<GameObject>& active, Ref<GameObject>& old, int& index);
  bool CardListsMatchTables() const;

  bool cardsRefused_ = false;
  int purchaseBox_ = 0;  // the tyre purchase box on show; a later close leaves a newer one alone
};

}  // namespace velmora
