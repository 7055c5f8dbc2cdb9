#include "game/world/station/GameplayGasStation_Master.h"

#include "engine/core/Engine.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/customisation/CarTiresData.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/saves/WalletFold.h"
#include "game/world/station/StationCards.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/world/points/PlayerPointsCollector_Master.h"

namespace velmora {

using namespace station;

// ---- Tyre packs: the pack view, prices and the purchase.

void GameplayGasStation_Master::GPGSM_OpenTiresTypesPacks_Go() {
  if (InLesson() && !LessonStep(2, 3)) return;
  ResetPurchased_TiresPacksNow = true;
  CalculatingTiresTotalPrice = true;
  SetActive(TiresOptionsContainer, false);
  SetActive(TiresPacksApply_Change_Buy_Container, false);
  SetActive(TiresTypesPacksContainer, true);
}

void GameplayGasStation_Master::GPGSM_OpenTiresTypesPacks_Back() {
  NewTiresSetPackIndx = 0;
  CalculatingTiresTotalPrice = true;
  SetActive(TiresOptionsContainer, true);
  SetActive(TiresPacksApply_Change_Buy_Container, true);
  SetActive(TiresTypesPacksContainer, false);
}

void GameplayGasStation_Master::GPGSM_RefereshTiresTypesPacks() {
  if (!ResetPurchased_TiresPacksNow) return;
  for (size_t i = 0; i < TiresTypesPacksBoxes.size(); ++i) {
    ListCard* card = TiresTypesPacksBoxes[i].get();
    SetText(PartOf<Card_Price_Ref>(card), std::to_string(PackPrice(NewTiresTypeIndx, static_cast<int>(i))));
    ShowStock(PartOf<Card_Header_Ref>(card), i < TiresTypesSetPacks.size() ? TiresTypesSetPacks[i] : 0);
    GameObject* o = card ? card->gameObject() : nullptr;
    if (i == 0) {
      TiresTypePack_OldButton = o;
      Select(o);
    } else {
      Unselect(o);
    }
  }
  NewTiresSetPackIndx = 0;
  ResetPurchased_TiresPacksNow = false;
}

void GameplayGasStation_Master::GPGSM_GetNewTiresTypesPack() {
  PickCard(TiresTypePack_activeButton, TiresTypePack_OldButton, NewTiresSetPackIndx);
  CalculatingTiresTotalPrice = true;
}

void GameplayGasStation_Master::GPGSM_OrderingTires() {
  // In the lesson a purchase is offered only at its own step, so no box is left without a way out.
  if (InLesson() && Tutorial_Master::instance->GameplayTutorialsIndx != 3) return;
  TiresPrice = 0;
  CalculatingTiresTotalPrice = true;
  CalculatingTiresTotalPrice_OnPurchase = true;
}

// Works out the picked pack's price and, for a purchase, asks: Yes or No, or Okay when the
// money does not reach. Every answer leads back to the station.
void GameplayGasStation_Master::GPGSM_PricesManager() {
  if (!CalculatingTiresTotalPrice) return;
  CalculatingTiresTotalPrice = false;
  const bool purchase = CalculatingTiresTotalPrice_OnPurchase;
  CalculatingTiresTotalPrice_OnPurchase = false;
  if (!isTires_TypesStage || NewTiresTypeIndx < 0 || NewTiresTypeIndx >= TyreStock::kTypes) return;
  TiresPrice = PackPrice(NewTiresTypeIndx, NewTiresSetPackIndx);
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  Languages_Master* texts = Languages_Master::instance.get();
  if (!purchase || !ui || !texts) return;
  SetActive(ui->GasStationContainer, false);
  SetActive(ui->BlurBackground, true);
  if (Wallet::Available(Wallet::Currency::Money) < TiresPrice) {
    ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, texts->GetMessage(Languages_Master::MessageKey::NoCredits),
                    [this] { GPGSM_Okay_NoEnoughMoney(); });
    return;
  }
  const std::string key = "TiresBuy" + TyreStock::TypeName(NewTiresTypeIndx) + "Tires";
  if (!InLesson()) {
    ui->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No, texts->GetMessage(key),
                    [this] { GPGSM_OrderingTires_BuyAndEquip(); }, [this] { GPGSM_OrderingTires_Cancel(); });
    return;
  }
  // The lesson's purchase: No is grey and does nothing, Yes moves the lesson on and buys nothing.
  ui->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No, texts->GetMessage(key), [this] {
    BackToStation();
    GPGSM_OpenTiresTypesPacks_Back();
    if (!LessonStep(3, 4)) return;
    SetNewTiresTypeData = true;
    if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) SetActive(ui->GameGuideContainer, true);
    BindLessonButton(4, [this] { Tutorial_ActivateGasStation_ChangeTiresPack_NewTutorial(); });
  });
  const GameThemes_Master* theme = GameThemes_Master::instance.get();
  ui->GreyOutSecondButton(theme ? theme->DarkGrayColor : Color(0.25f, 0.25f, 0.25f));
  if (auto* t = Tutorial_Master::instance.get(); t->Tutorials.size() > 3) SetActive(t->Tutorials[3].TutorialObjectToHighlight, false);
  SetActive(ui->GameGuideContainer, false);
}

// The sets and the charge are saved in one step; buying does not fit them.
void GameplayGasStation_Master::GPGSM_OrderingTires_BuyAndEquip() {
  CarTiresData* tyres = Tyres();
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  Languages_Master* texts = Languages_Master::instance.get();
  if (!ui) return;
  if (!tyres || NewTiresSetPackIndx < 0 || NewTiresSetPackIndx >= static_cast<int>(TiresTypesSetPacks.size())) {
    BackToStation();
    return;
  }
  TyreStock next = tyres->stock;
  next.Add(NewTiresTypeIndx, TiresTypesSetPacks[static_cast<size_t>(NewTiresSetPackIndx)]);
  const bool paid =
      Wallet::Pay(Wallet::Currency::Money, TiresPrice, next.Files(tyres->PurchasedFile(), tyres->PacksFile()));
  // The cards and the action button count the new sets at once, so a switch right after works.
  if (paid) tyres->stock = next;
  SetNewTiresTypeData = true;
  const auto key = paid ? Languages_Master::MessageKey::TiresPurchased : Languages_Master::MessageKey::NoCredits;
  // Okay returns at once; the box also closes by itself 2.5 s later.
  const int shown = ++purchaseBox_;
  ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, texts ? texts->GetMessage(key) : std::string(),
                  [this] { ClosePurchaseBox(); });
  Invoke(2.5f, [this, shown] {
    if (shown == purchaseBox_) ClosePurchaseBox();
  });
}

void GameplayGasStation_Master::ClosePurchaseBox() {
  ++purchaseBox_;
  BackToStation();
  GPGSM_OpenTiresTypesPacks_Back();
  SetNewTiresTypeData = true;
}

void GameplayGasStation_Master::BackToStation() {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  ui->CloseMessage();
  SetActive(ui->BlurBackground, isGasStationStage);
  SetActive(ui->GasStationContainer, isGasStationStage);
}

void GameplayGasStation_Master::GPGSM_OrderingTires_Cancel() { BackToStation(); }

void GameplayGasStation_Master::GPGSM_Okay_NoEnoughMoney() { BackToStation(); }

}  // namespace velmora
