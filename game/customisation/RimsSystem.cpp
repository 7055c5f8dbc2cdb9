/*
 * Runs the rims shop on the garage car: set-up builds and fills one card per catalogue rim, and a
 * card click previews that rim on the wheels at once. The New indexes hold what is previewed and
 * the Equiped ones what is fitted, per axle, so a purchase copies New into Equiped and leaving
 * copies Equiped back into New. The view mode (all, front or rear) decides which axle a pick
 * touches. Cards have to be filled before the equipped marks are put on, because filling unselects
 * them and hides their status.
 */
#include "game/customisation/RimsSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/physics/Car.h"
#include "game/customisation/CarRimsData.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/customisation/PartViewObj.h"
#include "game/customisation/RimsCatalogue.h"
#include "game/customisation/ShopCamera.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Markers.h"

namespace velmora {

VELMORA_COMPONENT(RimsSystem);

namespace {

using Key = Languages_Master::MessageKey;

// An index outside the list reads as 0, so a short list of owned flags means "not owned" and a
// missing price means 0.
int Entry(const std::vector<int>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : 0;
}

}  // namespace

// The first one to wake keeps the place; a later one leaves it alone.
void RimsSystem::Awake() {
  if (!instance) instance = this;
}

// The set-up is only requested here, 4 seconds after the start; InitializeStep takes the request
// up from Update.
void RimsSystem::Start() {
  Invoke(kStartInitialize, [this] { Initialize = true; });
}

// The set-up step goes first, so the shared screen update already finds the cards and indexes it
// filled in the same frame.
void RimsSystem::Update() {
  InitializeStep();
  ShopScreen::Update();
}

CarRimsData* RimsSystem::Rims() const { return OnCar<CarRimsData>(); }

// The stock rim counts as owned even without a car; another rim needs its flag to be exactly 1.
bool RimsSystem::Owned(int rim) const {
  const CarRimsData* rims = Rims();
  return rim == 0 || (rims && Entry(rims->PurchasedRims, rim) == 1);
}

Ref<GameObject> RimsSystem::Menu() const { return Ui() ? Ui()->CarRims_Menu : Ref<GameObject>(); }

Ref<GameObject> RimsSystem::ParentMenu() const { return Ui() ? Ui()->PartsCustomizationsMenu : Ref<GameObject>(); }

// Without a garage car, or before its rims are read, the set-up waits for the next request.
void RimsSystem::InitializeStep() {
  if (!TakeInitialize()) return;
  CarRimsData* rims = Rims();
  if (!rims) return;
  // Previewed and fitted start out equal, so there is no pending change until a card is picked.
  EquipedFrontRimsIndex = NewFrontRimsIndex = rims->EquipedFrontRimsIndex;
  EquipedRearRimsIndex = NewRearRimsIndex = rims->EquipedRearRimsIndex;
  if (auto* buy = RimsBuy_Button ? RimsBuy_Button->GetComponent<Button>() : nullptr) {
    // Clearing first keeps a repeated set-up from stacking a second purchase request on the same
    // click.
    buy->onClick.RemoveAllListeners();
    buy->onClick.AddListener([this] { RimsSystem_BuyRims(); });
  }
  CreateCards();
  FillCards();
  Invoke(kMarksDelay, [this] { MarkEquipped(); });
}

// Builds the cards once. A missing list or card template returns before the flag is set, so a
// later set-up can try again.
void RimsSystem::CreateCards() {
  if (RimsCardsInitialized || !RimsBrandsList) return;
  const Template* card = RimCard.get();
  if (!card) return;
  const size_t count = RimsCatalogue::Names().size();
  // Starts at 1: the list is expected to hold the stock rim's card already, and a catalogue of 10
  // rims adds 9 more.
  for (size_t i = 1; i < count; ++i)
    if (GameObject* o = Instantiate(card, RimsBrandsList->transform())) o->name = "RimCard" + std::to_string(i);
  RimsCards.clear();
  // The order found here matters, since FillCards pairs the card at position i with catalogue
  // entry i.
  for (ListCard* c : RimsBrandsList->GetComponentsInChildren<ListCard>(true)) RimsCards.emplace_back(c);
  RimsCardsInitialized = true;
}

// Prices are for all the car's wheels; a card shows its price until the rim is owned.
void RimsSystem::FillCards() {
  const std::vector<std::string>& names = RimsCatalogue::Names();
  const Car* car = Player ? Player->GetComponent<Car>() : nullptr;
  const int wheels = car ? static_cast<int>(car->wheels.size()) : 0;
  // Everything starts at 0 and only a rim still to be bought gets a price below, so stock and
  // owned rims stay at 0.
  RimsPrices.assign(names.size(), 0);
  for (size_t i = 0; i < RimsCards.size() && i < names.size(); ++i) {
    ListCard* card = RimsCards[i].get();
    if (!card) continue;
    const int rim = static_cast<int>(i);
    card->indx = rim;
    if (auto* button = card->gameObject()->GetComponent<Button>()) {
      button->onClick.RemoveAllListeners();
      Ref<GameObject> self(card->gameObject());
      // The clicked card is noted before the pick starts, and the rim number travels in the card's
      // indx.
      button->onClick.AddListener([this, self] {
        activeButton = self;
        RimsSystem_GetNewRims();
      });
    }
    if (ButtonSwitcher* s = cards::SwitcherOf(card->gameObject())) {
      s->OptionTag = "RimsSelection";
      s->isCardSelection = true;
    }
    cards::Unselect(card->gameObject());
    // Icon, price and name are read from the rim's template data, so listing the rims puts none of
    // them on the car.
    const Template* rimTemplate = CarRimsData::LoadRim(*Player, names[i]);
    const reflect::Json* marker = rimTemplate ? Documents::FindComponent(rimTemplate, "RimComponent") : nullptr;
    if (marker) {
      if (auto* icon = cards::PartOf<Card_Icon_Ref>(card); icon && marker->contains("RimIcon"))
        if (auto* image = icon->gameObject()->GetComponent<Image>()) image->sprite = (*marker)["RimIcon"].get<std::string>();
      if (rim > 0 && marker->contains("RimPrice") && !Owned(rim))
        RimsPrices[i] = std::max(0, (*marker)["RimPrice"].get<int>()) * wheels;
    }
    // The brand and the rim's number in it; the stock rim by its key.
    if (rim == 0 || !marker || !marker->contains("RimName")) cards::SetKey(cards::PartOf<Card_TextData_Ref>(card), names[i]);
    else cards::SetText(cards::PartOf<Card_TextData_Ref>(card), (*marker)["RimName"].get<std::string>() + " " + std::to_string(marker->value("RimIndx", 0)));
    auto* price = cards::PartOf<Card_Price_Ref>(card);
    auto* status = cards::PartOf<Card_Status_Ref>(card);
    auto* state = cards::PartOf<Card_UserData_Ref>(card);
    // Hidden on every card here; MarkEquipped shows it again on the fitted ones.
    if (status) status->gameObject()->SetActive(false);
    if (Owned(rim)) {
      if (price) price->gameObject()->SetActive(false);
      cards::SetKey(state, "Owned");
    } else {
      if (state) state->gameObject()->SetActive(false);
      cards::SetText(price, std::to_string(RimsPrices[i]));
    }
  }
}

// Marks the cards of the fitted rims. With rim 3 in front and rim 5 at the rear, card 3 reads
// "Equiped Front" and card 5 "Equiped Rear"; one rim on both axles reads "Equiped". Only the front
// rim's card is selected and becomes OldButton.
void RimsSystem::MarkEquipped() {
  for (const Ref<ListCard>& ref : RimsCards) {
    ListCard* card = ref.get();
    if (!card) continue;
    const bool front = card->indx == EquipedFrontRimsIndex, rear = card->indx == EquipedRearRimsIndex;
    if (!front && !rear) continue;
    if (front) {
      OldButton = card->gameObject();
      cards::Select(card->gameObject());
    }
    if (auto* price = cards::PartOf<Card_Price_Ref>(card)) price->gameObject()->SetActive(false);
    if (auto* status = cards::PartOf<Card_Status_Ref>(card)) status->gameObject()->SetActive(true);
    cards::SetKey(cards::PartOf<Card_UserData_Ref>(card), front && rear ? "Equiped" : front ? "Equiped Front" : "Equiped Rear");
  }
  // What is marked is already on the car, so the buy button loses its click until BuyButton gives
  // it one for a new preview.
  if (auto* buy = RimsBuy_Button ? RimsBuy_Button->GetComponent<Button>() : nullptr) buy->onClick.RemoveAllListeners();
  if (Shared_Ui_Master* ui = Ui())
    if (RimsBuy_Button) {
      OptionLists::ShowKey(Ref<Text>(RimsBuy_Button->GetComponentInChildren<Text>(true)), "Equiped");
      if (auto* icon = RimsBuy_Button->GetComponent<Image>()) icon->sprite = ui->Blank_ButtonSprite;
    }
  DetectLanguage();
}

// Every visit starts in the all-wheels mode, whatever view the last one ended on. The marks follow
// after a delay.
void RimsSystem::Opened() {
  isRimsStage = true;
  AllWheels = true;
  FrontWheels = RearWheels = false;
  ActivePartName = "Rims";
  // The camera starts on the view of the mode shown: all the wheels.
  if (CarRimsData* rims = Rims())
    for (size_t i = 0; i < rims->Rims_PaintedPartsObjsView.size(); ++i)
      if (PartViewObj* view = rims->Rims_PaintedPartsObjsView[i].get(); view && view->gameObject()->name == ActivePartName) {
        ViewPartObjsIndx = static_cast<int>(i);
        ShopCamera::ShowPart(view->gameObject());
        break;
      }
  Invoke(kOldButtonDelay, [this] { MarkEquipped(); });
}

// The view's object name picks the mode, so renaming a view changes which axle it edits. Picks
// made in another view are kept: a front rim chosen first stays in the order while a rear one is
// chosen. Further calls are ignored for 0.35 seconds.
void RimsSystem::RimsSystem_NextView(int view) {
  CarRimsData* rims = Rims();
  if (isMovingToView || !rims) return;
  if (view < 0 || view >= static_cast<int>(rims->Rims_PaintedPartsObjsView.size()) || !rims->Rims_PaintedPartsObjsView[static_cast<size_t>(view)]) {
    Log::Error("rims: there is no view ", view, " of the car's rims");
    return;
  }
  ViewPartObjsIndx = view;
  GameObject* marker = rims->Rims_PaintedPartsObjsView[static_cast<size_t>(view)]->gameObject();
  ActivePartName = marker->name;
  ShopCamera::ShowPart(marker);
  AllWheels = ActivePartName == "Rims";
  FrontWheels = ActivePartName == "Front Rims";
  RearWheels = ActivePartName == "Rear Rims";
  CalculatingPrice = true;
  isMovingToView = true;
  Invoke(kViewLock, [this] { isMovingToView = false; });
}

// Clicks within 0.15 seconds of an accepted one are dropped, so a quick double click fits the rim
// once.
void RimsSystem::RimsSystem_GetNewRims() {
  if (isFoucsSelection) return;
  SelectCard();
  isFoucsSelection = true;
  Invoke(kClickLock, [this] { isFoucsSelection = false; });
}

// In the front view, picking card 4 sets the front index to 4 and leaves the rear one as it was.
void RimsSystem::Pick(int indx) {
  if (AllWheels || FrontWheels) NewFrontRimsIndex = indx;
  if (AllWheels || RearWheels) NewRearRimsIndex = indx;
}

void RimsSystem::Preview() {
  // The value -1 tells Fit to leave that axle alone.
  Fit(AllWheels || FrontWheels ? NewFrontRimsIndex : -1, AllWheels || RearWheels ? NewRearRimsIndex : -1);
  CalculatingPrice = true;
  BuyButton();
}

// Each axle takes its rim at once; the car's register finds the new rims again and the hubs follow.
void RimsSystem::Fit(int front, int rear) {
  CarRimsData* rims = Rims();
  if (!rims || !Player) return;
  const std::vector<std::string>& names = RimsCatalogue::Names();
  // A number outside the catalogue or a rim that can't be loaded leaves the axle's wheels
  // unchanged.
  auto fit = [&](int rim, std::vector<Ref<GameObject>>& roots) {
    if (rim < 0 || rim >= static_cast<int>(names.size())) return;
    const Template* t = CarRimsData::LoadRim(*Player, names[static_cast<size_t>(rim)]);
    if (!t) return;
    for (Ref<GameObject>& root : roots)
      if (root)
        if (GameObject* copy = CarRimsData::ReplaceRim(*root, *t)) root = copy;
  };
  fit(front, rims->FrontRimsObjs);
  fit(rear, rims->RearRimsObjs);
  rims->ClearWheelsComponentsNow = true;
  // The hubs are scaled again half a second later, once the rims have been exchanged.
  Invoke(kHubReset, [this] { HubReset(); });
}

// Applies each axle's equipped tyre size to its hubs again; a car without tyre data is left alone.
void RimsSystem::HubReset() {
  if (CarTiresData* tyres = OnCar<CarTiresData>()) {
    tyres->ScaleHubs(true, tyres->EquipedFrontTiresSize);
    tyres->ScaleHubs(false, tyres->EquipedRearTiresSize);
  }
}

// "Buy" for a rim not owned; "Apply" for an owned one not fitted there; "Equiped" otherwise.
void RimsSystem::BuyButton() {
  Shared_Ui_Master* ui = Ui();
  auto* buy = RimsBuy_Button ? RimsBuy_Button->GetComponent<Button>() : nullptr;
  if (!ui || !buy) return;
  // With all wheels shown, a pick sets both axles to the same rim, so the front index stands for
  // both.
  const int shown = AllWheels || FrontWheels ? NewFrontRimsIndex : NewRearRimsIndex;
  const bool fitted = AllWheels ? shown == EquipedFrontRimsIndex || shown == EquipedRearRimsIndex
                                : shown == (FrontWheels ? EquipedFrontRimsIndex : EquipedRearRimsIndex);
  const char* label = !Owned(shown) ? "BuyButton" : fitted ? "Equiped" : "Apply";
  buy->onClick.RemoveAllListeners();
  // "Apply" uses the same request as "Buy"; it costs nothing because an owned rim's price is 0.
  if (!Owned(shown) || !fitted) buy->onClick.AddListener([this] { RimsSystem_BuyRims(); });
  OptionLists::ShowKey(Ref<Text>(RimsBuy_Button->GetComponentInChildren<Text>(true)), label);
  if (auto* icon = RimsBuy_Button->GetComponent<Image>()) icon->sprite = Owned(shown) ? ui->Blank_ButtonSprite : ui->Buy_ButtonSprite;
  DetectLanguage();
}

// Each axle costs half its card (an owned rim nothing), so all four wheels cost the card price.
int RimsSystem::PriceOfPreview() {
  FrontRimsPrice = Entry(RimsPrices, NewFrontRimsIndex) / 2;
  RearRimsPrice = Entry(RimsPrices, NewRearRimsIndex) / 2;
  return RimsPrice = FrontRimsPrice + RearRimsPrice;
}

std::string RimsSystem::BuyMessage() const { return Message(Key::RimsBuy); }
std::string RimsSystem::PurchasedMessage() const { return Message(Key::RimsPurchased); }
std::string RimsSystem::QuitWithoutSaveMessage() const { return Message(Key::RimsQuitWithoutSave); }

// Prepares the purchase: keeps the old record and flags for Unorder, writes the new ones into the
// car's record and returns its file entry for saving. Without car data, or with an index outside
// the catalogue, it returns nothing and changes nothing.
std::optional<std::vector<SaveJournal::Entry>> RimsSystem::Order() {
  CarRimsData* rims = Rims();
  auto* record = OnCar<Car_Customizations_Database>();
  const std::vector<std::string>& names = RimsCatalogue::Names();
  const int count = static_cast<int>(names.size());
  if (!rims || !record || NewFrontRimsIndex < 0 || NewFrontRimsIndex >= count || NewRearRimsIndex < 0 || NewRearRimsIndex >= count)
    return std::nullopt;
  ordered_ = record->Record().rims_Database;
  ownedBefore_ = rims->PurchasedRims;
  std::vector<int> owned = rims->PurchasedRims;
  // The catalogue is cut to this many entries, so after the resize both indexes checked above fit
  // the flags.
  owned.resize(CarRimsData::kOwnedSlots, 0);
  owned[static_cast<size_t>(NewFrontRimsIndex)] = owned[static_cast<size_t>(NewRearRimsIndex)] = 1;
  record->Record().rims_Database = Rims_Database(names[static_cast<size_t>(NewFrontRimsIndex)], NewFrontRimsIndex,
                                                 names[static_cast<size_t>(NewRearRimsIndex)], NewRearRimsIndex, owned);
  const std::optional<SaveJournal::Entry> file = record->FileEntry();
  if (!file) {
    // No entry means nothing to save, so the record goes back; the car's own flags have not been
    // touched yet.
    record->Record().rims_Database = ordered_;
    return std::nullopt;
  }
  rims->PurchasedRims = owned;
  return std::vector<SaveJournal::Entry>{*file};
}

// Puts back both the record and the car's flags. It relies on the copies taken by Order, so it is
// only meaningful after a successful one.
void RimsSystem::Unorder() {
  if (auto* record = OnCar<Car_Customizations_Database>())
    record->Record().rims_Database = ordered_;
  if (CarRimsData* rims = Rims()) rims->PurchasedRims = ownedBefore_;
}

// Makes the previewed rims the fitted ones, here and on the car. The name lookups rely on the
// range check in Order.
void RimsSystem::Equipped() {
  CarRimsData* rims = Rims();
  const std::vector<std::string>& names = RimsCatalogue::Names();
  EquipedFrontRimsIndex = NewFrontRimsIndex;
  EquipedRearRimsIndex = NewRearRimsIndex;
  if (rims) {
    rims->EquipedFrontRimsIndex = EquipedFrontRimsIndex;
    rims->EquipedRearRimsIndex = EquipedRearRimsIndex;
    rims->EquipedFrontRimsName = names[static_cast<size_t>(EquipedFrontRimsIndex)];
    rims->EquipedRearRimsName = names[static_cast<size_t>(EquipedRearRimsIndex)];
  }
  // Card clicks wait until the equipped marks pick the selected card again.
  OldButton = {};
  // Filling again turns the new rim's card from a price to "Owned" and sets its price to 0, so
  // fitting it later is free.
  Invoke(kRefreshDelay, [this] { FillCards(); });
}

void RimsSystem::PurchaseClosed() {
  FrontRimsPrice = RearRimsPrice = RimsPrice = 0;
  // Marks the cards again, since the refill after a purchase unselects them and hides their
  // status.
  Invoke(kMarksDelay, [this] { MarkEquipped(); });
}

// Nothing unsaved: the fitted rims go back on both axles and the menu it came from returns.
void RimsSystem::Leave() {
  // The indexes go back along with the wheels, so a rim that was only previewed can't slip into a
  // later order.
  NewFrontRimsIndex = EquipedFrontRimsIndex;
  NewRearRimsIndex = EquipedRearRimsIndex;
  Fit(EquipedFrontRimsIndex, EquipedRearRimsIndex);
  if (CarTiresData* tyres = OnCar<CarTiresData>()) tyres->ClearWheelsComponentsNow = true;
  isRimsStage = false;
  AllWheels = true;
  FrontWheels = RearWheels = false;
  ShopCamera::Back();
  SetActive(Menu(), false);
  if (ButtonSwitcher* s = cards::SwitcherOf(OldButton.get())) s->OptionManualDisable = true;
  Invoke(kBackToMenu, [this] {
    Shared_Ui_Master* ui = Ui();
    // If the shop was opened again during the half second, the other menu must not appear over it.
    if (!ui || isRimsStage) return;
    SetActive(ReturnMenu(), true);
    ui->ActiveMenu = ReturnMenu();
  });
}

}  // namespace velmora
