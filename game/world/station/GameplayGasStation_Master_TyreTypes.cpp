#include "game/world/station/GameplayGasStation_Master.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/TyreSetPanel.h"
#include "game/online/ads/RewardedAdType_Manager.h"
#include "game/online/ads/Rewarded_Ads_Master.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/texts/Text_Ref.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/world/station/StationCards.h"

namespace velmora {

using namespace station;

namespace {


}  // namespace

// ---- Tyre types: cards, the picked type's set, switching and renewal.


int GameplayGasStation_Master::PackPrice(int type, int packCard) const {
  if (packCard < 0 || packCard >= static_cast<int>(TiresTypesSetPacks.size())) return 0;
  return TyreStock::PackPrice(type, TiresTypesSetPacks[static_cast<size_t>(packCard)]);
}

void GameplayGasStation_Master::WireTyreCards() {
  auto Wire = [this](std::vector<Ref<ListCard>>& cards, Ref<GameObject>& active, void (GameplayGasStation_Master::*pick)()) {
    for (size_t i = 0; i < cards.size(); ++i) {
      ListCard* card = cards[i].get();
      if (!card) continue;
      card->indx = static_cast<int>(i);
      if (auto* b = card->gameObject()->GetComponent<Button>()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, card, &active, pick] {
          active = card->gameObject();
          (this->*pick)();
        });
      }
    }
  };
  Wire(TiresTypesBoxes, TiresType_activeButton, &GameplayGasStation_Master::GPGSM_GetNewTiresTypes);
  Wire(TiresTypesPacksBoxes, TiresTypePack_activeButton, &GameplayGasStation_Master::GPGSM_GetNewTiresTypesPack);
  Wire(TiresQuickMenu_TiresTypesBoxes, TiresQuickMenu_TiresType_activeButton,
       &GameplayGasStation_Master::GPGSM_TiresQuickMenu_GetNewTiresTypes);
  const auto& types = SharedDatabaseProfiles_Master::tiresPacksProfilesData();
  for (const auto* cards : {&TiresTypesBoxes, &TiresQuickMenu_TiresTypesBoxes})
    for (size_t i = 0; i < cards->size() && i < types.size(); ++i)
      SetKey(PartOf<Card_Header_Ref>((*cards)[i].get()), "TireType" + types[i].TireTypeProfileData.TireType);
  NewTiresSetPackIndx = 0;
  MarkEquippedTyreCards();
  ResetPurchased_TiresPacksNow = true;
}

// Both lists pick the equipped type's card again.
void GameplayGasStation_Master::MarkEquippedTyreCards() {
  if (CarTiresData* tyres = Tyres()) EquipedTiresTypeIndx = NewTiresTypeIndx = tyres->EquipedTiresTypeIndx;
  auto Mark = [this](const std::vector<Ref<ListCard>>& cards, Ref<GameObject>& old) {
    for (size_t i = 0; i < cards.size(); ++i) {
      GameObject* o = cards[i] ? cards[i]->gameObject() : nullptr;
      if (static_cast<int>(i) == EquipedTiresTypeIndx) {
        old = o;
        Select(o);
      } else {
        Unselect(o);
      }
    }
  };
  Mark(TiresTypesBoxes, TiresType_OldButton);
  Mark(TiresQuickMenu_TiresTypesBoxes, TiresQuickMenu_TiresType_OldButton);
  ShowTyreBackgrounds();
  SetNewTiresTypeData = true;
}

void GameplayGasStation_Master::GPGSM_GetNewTiresTypes() {
  if (PickCard(TiresType_activeButton, TiresType_OldButton, NewTiresTypeIndx)) ShowTyreBackgrounds();
  SetNewTiresTypeData = true;
  CalculatingTiresTotalPrice = true;
}

void GameplayGasStation_Master::GPGSM_TiresQuickMenu_GetNewTiresTypes() {
  if (PickCard(TiresQuickMenu_TiresType_activeButton, TiresQuickMenu_TiresType_OldButton, NewTiresTypeIndx))
    ShowTyreBackgrounds();
  SetNewTiresTypeData = true;
}

void GameplayGasStation_Master::ShowTyreBackgrounds() {
  if (NewTiresTypeIndx < 0 || NewTiresTypeIndx >= static_cast<int>(TiresBackgrounds.size())) return;
  for (const Ref<GameObject>& background : {TiresBackground, TiresQuickMenu_TiresBackgrounds})
    if (auto* picture = background ? background->GetComponent<Image>() : nullptr)
      picture->sprite = TiresBackgrounds[static_cast<size_t>(NewTiresTypeIndx)];
}

// Opened from the HUD while driving, never over the station's screen or during its lesson.
void GameplayGasStation_Master::GPGSM_TiresQuickMenu_Open() {
  if (isTires_QuickMenuStage || isGasStationStage || cardsRefused_ || !ChainCompleted() || InLesson() || !Tyres())
    return;
  isTires_QuickMenuStage = true;
  SetActive(TiresQuickMenu_Container, true);
  ShowUnderQuickMenu(false);
  MarkEquippedTyreCards();
  // The renew hint has done its work once the player opens the menu over a worn set.
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  if (!Tyres()->isTiresWarningActive || !tutorial) return;
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->GameGuideContainer, false);
    if (auto* pointer = ui->TiresUsage_Container_Button ? ui->TiresUsage_Container_Button->GetComponent<ButtonSwitcher>() : nullptr)
      SetActive(pointer->PointerObject, false);
  }
  if (tutorial->TiresRenewTutorialsIndx == 0) {
    tutorial->TiresRenewTutorialsIndx = 1;
    tutorial->Tutorial_SaveNow = true;
  }
}

void GameplayGasStation_Master::GPGSM_TiresQuickMenu_Close() {
  if (!isTires_QuickMenuStage) return;
  isTires_QuickMenuStage = false;
  RenewTires_ByRewardedAdNow = false;
  SetActive(TiresQuickMenu_Container, false);
  ShowUnderQuickMenu(true);
  if (auto* settings = Settings_Master::instance.get()) settings->Fetch_ControlsSettings = true;
  RestoreStoredTyres();
}

// What the quick menu covers: the controls, the HUD and the panels up over the drive.
void GameplayGasStation_Master::ShowUnderQuickMenu(bool driving) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  SetActive(ui->BlurBackground, !driving);
  SetActive(ui->PlayerVisualDataContainer, !driving);
  SetActive(ui->Controllers_Container, driving);
  ShowDriving(driving);
  SetActive(ui->PointsCollectorContainer, driving);
  if (isGasStationOnHold) SetActive(ui->GasStationInfoContainer, driving);
  if (auto* garage = Gameplay_PlayerCars_Master::instance.get(); garage && garage->isGameplay_MyGarage_OnHold)
    SetActive(ui->Gameplay_Garage_InfoContainer, driving);
  if (Objectives_Master* banner = Objectives_Master::instance.get(); banner && banner->isObjectivesActive)
    SetActive(ui->ObjectivesMessagesContainer, driving);
}

void GameplayGasStation_Master::RestoreStoredTyres() {
  Invoke(0.2f, [this] {
    if (CarTiresData* tyres = Tyres()) tyres->ApplyStoredTiresNow = tyres->SetEquipedTiresSize = true;
  });
}

void GameplayGasStation_Master::GPGSM_SetTiresTypes() {
  if (!SetNewTiresTypeData) return;
  ShowTyreType();
  SetNewTiresTypeData = false;
}

// The cards' spare counts and equipped mark, the picked type's own set and balance, and what
// its action button offers.
void GameplayGasStation_Master::ShowTyreType() {
  CarTiresData* tyres = Tyres();
  if (!tyres) return;
  const auto& types = SharedDatabaseProfiles_Master::tiresPacksProfilesData();
  EquipedTiresTypeIndx = tyres->EquipedTiresTypeIndx;
  for (const auto* cards : {&TiresTypesBoxes, &TiresQuickMenu_TiresTypesBoxes})
    for (size_t i = 0; i < cards->size() && i < types.size(); ++i) {
      ListCard* card = (*cards)[i].get();
      ShowStock(PartOf<Card_UserData_Ref>(card), tyres->stock.Count(static_cast<int>(i)));
      if (auto* status = PartOf<Card_Status_Ref>(card))
        status->gameObject()->SetActive(static_cast<int>(i) == EquipedTiresTypeIndx);
    }
  if (NewTiresTypeIndx < 0 || NewTiresTypeIndx >= static_cast<int>(types.size())) return;
  const TireTypeProfileData& row = types[static_cast<size_t>(NewTiresTypeIndx)].TireTypeProfileData;
  // The picked type is shown on the car until a switch keeps it or leaving puts the equipped one back.
  tyres->ShowTypeOnTyres(NewTiresTypeIndx);

  const Active_TireTypeProfileDatabase* own = nullptr;
  for (const auto& set : tyres->activeTireTypesList.Active_TireTypeProfile_List)
    if (set.TireTypeProfile.TireType == row.TireType) own = &set;
  const bool equipped = NewTiresTypeIndx == EquipedTiresTypeIndx;
  // Before the car has its first set (a new car's is made once its file is read) it stands on a
  // new one of the equipped type, and the panel says so rather than naming no type at 0 %.
  const Active_TireTypeProfileDatabase fresh(NewTiresTypeIndx, TyreStock::NewSet(NewTiresTypeIndx));
  if (equipped) own = tyres->activeTireType.TireTypeProfile.TireType.empty() ? &fresh : &tyres->activeTireType;
  // The cars tab shows no set.
  const Active_TireTypeProfileDatabase* shown = isPlayerCars_Stage ? nullptr : own;
  TyreSetPanel::Show(TiresTypesUsageContainer, TiresTypeText.get(), TiresUsageText.get(), TiresUsageBar.get(), shown);
  TyreSetPanel::Show(TiresQuickMenu_TiresTypesUsageContainer, TiresQuickMenu_TiresTypeText.get(),
                     TiresQuickMenu_TiresUsageText.get(), TiresQuickMenu_TiresUsageBar.get(), shown);
  for (Image* grip : {TiresGripBar.get(), TiresQuickMenu_TiresGripBar.get()})
    if (grip) grip->fillAmount = row.TireGripPercentage;
  for (Image* drift : {TiresDriftBar.get(), TiresQuickMenu_TiresDriftBar.get()})
    if (drift) drift->fillAmount = row.TireDriftPercentage;

  const int stocked = tyres->stock.Count(NewTiresTypeIndx);
  if (!tyres->stock.Bought(NewTiresTypeIndx)) SetActionButtons(false, false);
  else if (equipped)
    SetActionButtons(true, tyres->activeTireType.TireTypeProfile.TireUsage <= SharedDatabaseProfiles_Master::MinimumTiresUsage &&
                               stocked > 0);
  else SetActionButtons(false, stocked > 0 || own != nullptr);
  // The lesson's step of fitting the new tyres is this button.
  if (auto* t = Tutorial_Master::instance.get(); InLesson() && t->GameplayTutorialsIndx == 4) SetActionButtons(false, true);
  CalculatingTiresTotalPrice = true;
}

void GameplayGasStation_Master::SetActionButtons(bool renew, bool enabled) {
  SetActionButton(Switch_Renew_Button.get(), renew, enabled);
  SetActionButton(TiresQuickMenu_Switch_Renew_Button.get(), renew, enabled);
}

// The button is relabelled by its key and re-translated; a disabled one is greyed, its label
// still readable, so no button is ever an empty one.
void GameplayGasStation_Master::SetActionButton(Button* b, bool renew, bool enabled) {
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([this, renew] { renew ? GPGSM_RenewTires() : GPGSM_SwitchTires(); });
  // The quick menu's Renew also asks for its video; the renewal does not wait for it.
  if (auto* video = b->gameObject()->GetComponent<RewardedAdType_Manager>(); video && renew)
    b->onClick.AddListener([video] { video->OnClick(); });
  b->interactable = enabled;
  const std::string key = renew ? "Renew" : "Switch";
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (auto* label = b->gameObject()->GetComponentInChildren<Text_Ref>(true))
    if (auto* text = label->gameObject()->GetComponent<Text>()) {
      OptionLists::ShowKey(text, key);
      if (theme) text->color = enabled ? theme->WhiteColor : theme->GrayColor_Disable;
    }
  if (auto* image = b->gameObject()->GetComponent<Image>(); image && theme)
    image->color = enabled ? theme->ThemeColor : theme->DarkGrayColor;
}

// The car drives on its own earlier set of the type, or on a new one that costs a spare set.
void GameplayGasStation_Master::GPGSM_SwitchTires() {
  // In the lesson the action button is the step that fits the new tyres.
  if (InLesson()) {
    Tutorial_ActivateGasStation_ChangeTiresPack_NewTutorial();
    return;
  }
  CarTiresData* tyres = Tyres();
  if (!tyres || !tyres->SwitchTo(NewTiresTypeIndx)) return;
  EquipedTiresTypeIndx = NewTiresTypeIndx;
  tyres->isTiresWarningActive = tyres->activeTireType.TireTypeProfile.TireUsage <= SharedDatabaseProfiles_Master::MinimumTiresUsage;
  Invoke(0.1f, [this] { SetNewTiresTypeData = true; });
}

// From the quick menu the renewal runs the next frame by the rewarded-video way, which does not
// wait for a video's result.
void GameplayGasStation_Master::GPGSM_RenewTires() {
  CarTiresData* tyres = Tyres();
  if (!tyres || tyres->activeTireType.TireTypeProfile.TireUsage > SharedDatabaseProfiles_Master::MinimumTiresUsage) return;
  if (isTires_QuickMenuStage) RenewTires_ByRewardedAdNow = true;
  else RenewOnCar();
}

void GameplayGasStation_Master::RenewOnCar() {
  CarTiresData* tyres = Tyres();
  if (!tyres) return;
  tyres->NewTiresTypeIndx = tyres->EquipedTiresTypeIndx;
  tyres->RenewTireTypeNow = true;
  Invoke(0.15f, [this] { SetNewTiresTypeData = true; });
}

void GameplayGasStation_Master::GPGSM_Renew_Tires_By_RewardedAd() {
  if (!RenewTires_ByRewardedAdNow) return;
  RenewOnCar();
  if (auto* ads = Rewarded_Ads_Master::instance.get()) ads->GotReward = ads->isAdComplete = false;
  RenewTires_ByRewardedAdNow = false;
}

}  // namespace velmora
