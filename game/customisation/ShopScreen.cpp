/*
 * Runs the shop flow from opening a menu to leaving it, asking the derived screen for prices,
 * messages and storage along the way. A buy request only sets flags; the next Update works out the
 * price, hides the screen and opens the message box, whose answers call back into the flow.
 * isMessageRequired decides whether quitting leaves at once or asks first.
 */
#include "game/customisation/ShopScreen.h"

#include "engine/core/Log.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/session/OwnedCars.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"

namespace velmora {

Shared_Ui_Master* ShopScreen::Ui() { return Shared_Ui_Master::instance.get(); }

std::string ShopScreen::Message(Languages_Master::MessageKey key) {
  return Languages_Master::instance ? Languages_Master::instance->GetMessage(key) : std::string();
}

void ShopScreen::DetectLanguage() {
  if (Languages_Master* languages = Languages_Master::instance.get()) languages->DetectLanguageNow = true;
}

// A screen that overrides Update must still call this one, or no price is worked out and a buy
// request never opens its box.
void ShopScreen::Update() { PriceCheck(); }

void ShopScreen::ShowScreen(bool shown) const {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  SetActive(Menu(), shown);
  SetActive(ui->HomeHeaderMenu, shown);
}

void ShopScreen::OpenScreen() {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  // When this menu is already the active one it can't be its own way back, so the parent menu is
  // taken instead.
  returnMenu_ = ui->ActiveMenu && ui->ActiveMenu != Menu() ? ui->ActiveMenu : ParentMenu();
  SetActive(returnMenu_, false);
  SetActive(Menu(), true);
  ui->ActiveMenu = Menu();
  Opened();
}

void ShopScreen::SelectCard() {
  GameObject* picked = activeButton.get();
  ListCard* card = picked ? picked->GetComponentInParent<ListCard>() : nullptr;
  if (!card || !OldButton) return;
  const bool other = OldButton != activeButton;
  if (other) {
    if (ButtonSwitcher* s = cards::SwitcherOf(OldButton.get())) s->OptionManualDisable = true;
    cards::Select(picked);
    Pick(card->indx);
    // The click is copied because activeButton may name another card by the time the delay ends.
    Ref<GameObject> clicked = activeButton;
    Invoke(OldButtonDelay(), [this, clicked] { OldButton = clicked; });
  }
  if (!other && !RepicksSelectedCard()) return;
  isMessageRequired = true;
  Preview();
}

void ShopScreen::BuyRequest() {
  Price = 0;
  CalculatingPrice = true;
  CalculatingPrice_OnPurchase = true;
}

void ShopScreen::PriceCheck() {
  if (!CalculatingPrice) return;
  CalculatingPrice = false;
  Price = PriceOfPreview();
  // A preview sets only CalculatingPrice and stops here with the new price; a buy request sets
  // both flags and goes on to the box.
  if (!CalculatingPrice_OnPurchase) return;
  CalculatingPrice_OnPurchase = false;
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  ShowScreen(false);
  // A price equal to what the player has is affordable.
  if (Wallet::Available(Wallet::Currency::Money) < Price)
    ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, Message(Languages_Master::MessageKey::NoCredits), [this] { NotEnoughMoney(); });
  else
    ui->ShowMessage(
        Shared_Ui_Master::MessageButtons::Yes_No, BuyMessage(), [this] { BuyAndEquip(); }, [this] { Decline(); });
}

// The choice and the charge are kept in one step: a purchase that can't be saved buys nothing and
// leaves the stored look as it was, with the preview still on the car.
void ShopScreen::BuyAndEquip() {
  Shared_Ui_Master* ui = Ui();
  const int price = Price;
  const std::optional<std::vector<SaveJournal::Entry>> goods = Order();
  if (!goods || !Wallet::Pay(Wallet::Currency::Money, price, *goods)) {
    // Unorder runs only after an Order that gave files. One that gave none has left the record as
    // it was, and the copy Unorder puts back could date from an earlier purchase.
    if (goods) Unorder();
    Log::Error("shop: the purchase could not be saved; nothing was bought");
    BackToScreen();
    return;
  }
  if (ui) ui->ShowNotice(PurchasedMessage());
  // Cleared before Equipped, which may set it again when something else on the car is still
  // unsaved.
  isMessageRequired = false;
  Equipped();
  Invoke(kPurchaseClose, [this] { PurchaseClose(); });
}

void ShopScreen::PurchaseClose() {
  BackToScreen();
  Price = 0;
  CalculatingPrice = true;
  PurchaseClosed();
}

void ShopScreen::Decline() {
  BackToScreen();
  if (DeclineClearsPrice()) Price = 0;
}

void ShopScreen::NotEnoughMoney() { BackToScreen(); }

void ShopScreen::QuitScreen() {
  Shared_Ui_Master* ui = Ui();
  if (!isMessageRequired) {
    Leave();
    return;
  }
  if (!ui) return;
  ShowScreen(false);
  ui->ShowMessage(
      Shared_Ui_Master::MessageButtons::Yes_No, QuitWithoutSaveMessage(), [this] { LeaveUnsaved(); },
      [this] { Stay(); });
  OnBackEvent = [this] { QuitScreen(); };
}

void ShopScreen::LeaveUnsaved() {
  // Cleared first, because OnBackEvent runs QuitScreen again after the delay; with the flag still
  // set it would ask once more instead of reaching Leave.
  isMessageRequired = false;
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->HomeHeaderMenu, true);
    ui->CloseMessage();
    if (ui->MessagesText) ui->MessagesText->text.clear();
  }
  SetActive(Menu(), false);
  if (Languages_Master* languages = Languages_Master::instance.get()) languages->DelayDetectLanguageNow = true;
  Invoke(kLeaveUnsaved, [this] {
    if (OnBackEvent) OnBackEvent();
  });
}

void ShopScreen::Stay() {
  if (Shared_Ui_Master* ui = Ui(); ui && ui->MessagesText) ui->MessagesText->text.clear();
  BackToScreen();
}

void ShopScreen::BackToScreen() const {
  if (Shared_Ui_Master* ui = Ui()) ui->CloseMessage();
  ShowScreen(true);
}

bool ShopScreen::TakeInitialize() {
  if (!Initialize) return false;
  Initialize = false;
  TakeGarageCar();
  return true;
}

void ShopScreen::TakeGarageCar() {
  // With no current owned cars, Player keeps the car it had.
  if (OwnedCars* cars = OwnedCars::current.get()) Player = cars->Player;
}

}  // namespace velmora
