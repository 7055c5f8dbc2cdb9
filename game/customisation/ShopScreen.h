#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/SaveJournal.h"
#include "game/shell/texts/Languages_Master.h"

namespace velmora {

class Shared_Ui_Master;

// The one flow every garage shop screen runs: open from the parent menu, preview a picked card on
// the garage car, check the price, ask, buy and equip, and leave with or without keeping the
// preview. A screen derives from it and says what it shows, what it costs and what it stores.
// The message box is shared by every screen, so each showing replaces the buttons' handlers.
class ShopScreen : public Component {
 public:
  static constexpr float kPurchaseClose = 2.5f, kLeaveUnsaved = 0.25f, kOldButtonDelay = 0.1f;

  // The car shown in the garage.
  Ref<GameObject> Player;
  bool Initialize = false, Setup = false;
  // The card selected before the last click, and the card just clicked.
  Ref<GameObject> OldButton, activeButton;
  // The price of what is previewed, and the price check's requests.
  int Price = 0;
  bool CalculatingPrice = false, CalculatingPrice_OnPurchase = false;
  // The car shows something other than its stored look: quitting asks first.
  bool isMessageRequired = false;
  // Rebuilt at every quit prompt; runs the quit method again after leaving unsaved.
  std::function<void()> OnBackEvent;

  // Open: the parent menu's button.
  void OpenScreen();
  // Select: a card's click, with the clicked card as activeButton.
  void SelectCard();
  // Buy request: the buy button.
  void BuyRequest();
  // Quit: the back button.
  void QuitScreen();

  // The message box's answers.
  void BuyAndEquip();
  void Decline();
  void NotEnoughMoney();
  void LeaveUnsaved();
  void Stay();

  void Update() override;

 protected:
  // The screen's own menu, and the menu it opens from when no other menu is active.
  virtual Ref<GameObject> Menu() const = 0;
  virtual Ref<GameObject> ParentMenu() const = 0;
  // The menu the screen was opened from (another screen's, such as the workshop's): it comes back
  // when the screen is left.
  Ref<GameObject> ReturnMenu() const { return returnMenu_ ? returnMenu_ : ParentMenu(); }
  // Sets the screen's stage and raises its set-up.
  virtual void Opened() {}
  // What the previewed choice costs now; 0 when it is owned.
  virtual int PriceOfPreview() = 0;
  virtual std::string BuyMessage() const = 0;
  virtual std::string PurchasedMessage() const = 0;
  virtual std::string QuitWithoutSaveMessage() const = 0;
  // How long the clicked card waits before it is the old one.
  virtual float OldButtonDelay() const { return kOldButtonDelay; }
  // A card other than the selected one was picked: it is the choice now.
  virtual void Pick(int indx) = 0;
  // Puts the choice on the garage car; nothing is stored.
  virtual void Preview() {}
  // A click on the card already selected shows the choice again and marks it unsaved (paint,
  // plates, rims); on the other screens it is ignored.
  virtual bool RepicksSelectedCard() const { return false; }
  // Writes the previewed choice into the car's part and gives the files that change with it; none
  // when it can't be stored now. Taken back by Unorder when the purchase can't be kept.
  virtual std::optional<std::vector<SaveJournal::Entry>> Order() = 0;
  virtual void Unorder() = 0;
  // The stored choice is what the car shows now: the screen's after-purchase work.
  virtual void Equipped() {}
  // Runs when the purchased box closes.
  virtual void PurchaseClosed() {}
  // Decline also forgets the price (skins, plates, rims).
  virtual bool DeclineClearsPrice() const { return false; }
  // Quit with nothing unsaved: hide the menu, put the stored look back, return to the parent.
  virtual void Leave() = 0;

  // A pending set-up request taken: false when none is pending, else the garage's car is Player.
  bool TakeInitialize();
  // The car the garage shows now, kept as Player.
  void TakeGarageCar();
  // The garage car's part of that kind (its record, its rims...), on it or below it; none without a car.
  template <class Part>
  Part* OnCar() const {
    return Player ? Player->GetComponentInChildren<Part>(true) : nullptr;
  }

  void ShowScreen(bool shown) const;

  // The scene's shared UI, a message in the current language (empty without the language table),
  // and a request to show every label in it again.
  static Shared_Ui_Master* Ui();
  static std::string Message(Languages_Master::MessageKey key);
  static void DetectLanguage();

 private:
  void PriceCheck();
  void PurchaseClose();
  void BackToScreen() const;

  Ref<GameObject> returnMenu_;
};

}  // namespace velmora
