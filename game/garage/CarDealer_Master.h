#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "game/garage/CarClassProfile.h"

namespace velmora {

// The car dealer of the home scene: the visit behind a fade, the four classes of cards, the
// preview of the picked car on the parking spot, the purchase and the new-car cinematic, and
// the way back home with the active car parked again. The first visit of a player without a
// car holds its back button until a car is bought.
class CarDealer_Master : public Component {
 public:
  // The welcome on the first visit, a while after the screen went black for it.
  static constexpr float kWelcomeDelay = 2.0f;
  static constexpr int kWelcomePage = 0;
  static constexpr int kClassCount = 4;
  // Where a preview copy is made, out of sight below the floor.
  static constexpr float kPreviewDepth = -20.0f;
  // Where a class's row of cards starts when it is shown again.
  static constexpr float kListStartX = 0.0f;

  static inline Ref<CarDealer_Master> instance;

  bool isCarDealer_Stage = false;
  int PlayerProfileMoney = 0;
  int PlayerProfileRank = 0;
  Ref<GameObject> CarDealerBuyButton, CarDealerBackButton;
  bool SetupCarsClasses = false;
  CarClassProfile CarClassProfile_D, CarClassProfile_C, CarClassProfile_B, CarClassProfile_A;
  bool Cars_Class_D_Stage = false, Cars_Class_C_Stage = false, Cars_Class_B_Stage = false, Cars_Class_A_Stage = false;
  bool Setup_Cars_Class_D_Stage_List = false, Setup_Cars_Class_C_Stage_List = false,
       Setup_Cars_Class_B_Stage_List = false, Setup_Cars_Class_A_Stage_List = false;
  Ref<GameObject> Active_Class_CarsContainer;
  Ref<GameObject> Class_D_CarsContainer, Class_C_CarsContainer, Class_B_CarsContainer, Class_A_CarsContainer;
  std::string Class_D_CarsBackground, Class_C_CarsBackground, Class_B_CarsBackground, Class_A_CarsBackground;
  Ref<GameObject> Class_D_CarsScrollContent, Class_C_CarsScrollContent, Class_B_CarsScrollContent,
      Class_A_CarsScrollContent;
  std::vector<Ref<GameObject>> Class_D_Cars_ListBoxes, Class_C_Cars_ListBoxes, Class_B_Cars_ListBoxes,
      Class_A_Cars_ListBoxes;
  std::vector<Ref<Image>> CarsClassesTabs;
  bool Activate_CarClassTab = false;
  bool Activate_Class = false;
  int ClassIndx = 0;
  bool isCarListInitialized = false;
  Ref<GameObject> PlayerCar;
  int Cars_ID_Count = 0;
  std::string Player_CarBrand, Player_CarName, Player_CarClass;
  int Player_CarID = 0;
  int Player_CarIndx = 0;
  Ref<GameObject> newCarObject;
  bool GetCarNow = false;
  int GetCarIndx = 0;
  bool ResetCarNow = false;
  int NewCarIndx = 0;
  bool GetCarSpecsNow = false;
  bool GetCarSpecsActive = false;
  Ref<GameObject> OldButton, activeButton;
  int CurrentCarSelectionIndx = 0;
  int NewCarSelectionIndx = 0;
  int NewCarPrice = 0;
  bool SaveDataNow = false, Show_PurchasingMessage = false, Show_NoEnoughCash = false;
  bool CarDealer_Reset_Class_Icons = false;
  bool CarDealer_Reset_Class_D_ListBoxes = false, CarDealer_Reset_Class_C_ListBoxes = false,
       CarDealer_Reset_Class_B_ListBoxes = false, CarDealer_Reset_Class_A_ListBoxes = false;

  bool isGoingToDealer = false;
  bool isGoingToDealer_FirstTime = false;
  bool isGoingToDealer_FadingStage = false;
  Ref<GameObject> BuyNewCarCinematicsContainer;
  bool DontFadeOutByCarDealer = false;
  std::string PlayerCarsData_Path;
  bool SetupPathNow = false;
  bool Setup = false;
  bool CarDealer_Quit = false;
  bool isCarDealer_QuitStage = false;
  bool CarDealer_QuitNow = false;
  bool ActivateNewCarCinematics = false, DisableNewCarCinematics = false;

  VELMORA_FIELDS(CarDealer_Master, isCarDealer_Stage, PlayerProfileMoney, PlayerProfileRank, CarDealerBuyButton,
                 CarDealerBackButton, SetupCarsClasses, CarClassProfile_D, CarClassProfile_C, CarClassProfile_B,
                 CarClassProfile_A, Cars_Class_D_Stage, Cars_Class_C_Stage, Cars_Class_B_Stage, Cars_Class_A_Stage,
                 Class_D_CarsContainer, Class_C_CarsContainer, Class_B_CarsContainer, Class_A_CarsContainer,
                 Class_D_CarsBackground, Class_C_CarsBackground, Class_B_CarsBackground, Class_A_CarsBackground,
                 Class_D_CarsScrollContent, Class_C_CarsScrollContent, Class_B_CarsScrollContent,
                 Class_A_CarsScrollContent, CarsClassesTabs, ClassIndx, isCarListInitialized, GetCarIndx,
                 NewCarIndx, GetCarSpecsActive, isGoingToDealer, isGoingToDealer_FirstTime, BuyNewCarCinematicsContainer,
                 DontFadeOutByCarDealer, PlayerCarsData_Path, isCarDealer_QuitStage)
  VELMORA_ACTIONS(CarDealer_Master, CarDealer_CarDealerMenu, CarDealer_FocusOnCarsClass, CarDealer_Back, CarDealer_Purchase,
                  Tutorial_Activate_CarSpecs_OnComplete_Reading_Car_Purchasing_Dialogue)

  // The home menu's dealer button: the visit starts behind a fade.
  void CarDealer_CarDealerMenu();
  // Tab Indx picks that class: 0 D, 1 C, 2 B, 3 A.
  void CarDealer_FocusOnCarsClass(int Indx);
  // A card of the shown class was picked.
  void CarDealer_GetCar();
  // The buy button: the previewed car, if the money holds.
  void CarDealer_Purchase();
  void CarDealer_ShowMessages_Action_Purchase_Yes();
  void CarDealer_ShowMessages_Action_Purchase_No();
  void CarDealer_ShowMessages_Action_Okay();
  // The back button: the quit box.
  void CarDealer_Back();
  void CarDealer_ShowMessages_Action_Quit_Yes();
  void CarDealer_ShowMessages_Action_Quit_No();
  // The first visit's welcome has been read: the picked car's details may show.
  void Tutorial_Activate_CarSpecs_OnComplete_Reading_Car_Purchasing_Dialogue();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The per-class fields of one class, by its index.
  struct ClassParts {
    CarClassProfile* profile;
    bool* stage;
    bool* fillRequest;
    Ref<GameObject>* container;
    std::string* background;
    Ref<GameObject>* scrollContent;
    std::vector<Ref<GameObject>>* cards;
    bool* resetRequest;
    const char* optionTag;
  };
  ClassParts Class(int index);

  void CarDealer_Path_Folders();
  void CarDealer_Trigger_ActivationStage();
  void CarDealer_Setup();
  void CarDealer_SetupCarsClass();
  void CarDealer_CarsManager();
  void CarDealer_GetCarSpecs();
  void CarDealer_Purchase_Save();
  void CarDealer_ActivateNewCarCinematics();
  void CarDealer_ShowMessages();
  void CarDealer_Quit_Action();

  void PrepareClassLists();
  void FillClass(int index);
  void ShowClass();
  void ResetSelections();
  void PreviewCar();
  void ParkPreview();
  void Opening();
  void GoingToDealer();
  void FirstCarVisit();
  void LeaveDealer();
  void CloseMessageBox();
  void SetBuyButton(bool usable);
  void PaintBackButton();
  void BindCard(GameObject* card);
  void ShowPurchaseMessages(bool enoughMoney);
  void CancelPurchase();

  Ref<GameObject> pickedCard_;  // the card whose button was pressed, as the event system would select it
};

}  // namespace velmora
