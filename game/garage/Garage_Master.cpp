/*
 * Runs the garage hub on request flags: buttons, cards and timers raise a flag, and Update serves
 * and clears it. A picked card leads to LoadCar, which swaps the car on show, records it as the
 * active one and asks for its specs. A sale runs from the sell button through the price question
 * to the accept step, then loads the first remaining car and rebuilds the cards. ActiveCarIndx
 * links these paths as a car's place in both the owned list and the cards. GetCarIndx holds back a
 * load until the previous car has settled, and isSellingStage blocks picks during a sale.
 */
#include "game/garage/Garage_Master.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/Codecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "game/garage/CarBrand_Master.h"
#include "game/garage/CarSpecs_Master.h"
#include "game/garage/GarageCarStand.h"
#include "game/garage/GarageViews_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/garage/SystemsHandler_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Markers.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/ui/AmountText.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(Garage_Master);

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

// Null until the owned cars have been read, so callers treat unread data like a missing master and
// don't act on an empty list.
PlayerCarsMaster* Cars() {
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  return cars && cars->isPlayerCarsDataRead ? cars : nullptr;
}

Car_Profile* ProfileOf(const Ref<GameObject>& car) { return car ? car->GetComponent<Car_Profile>() : nullptr; }

std::string Message(Languages_Master::MessageKey key) {
  return Languages_Master::instance ? Languages_Master::instance->GetMessage(key) : std::string();
}

void SetViews(bool garage, bool dealer) {
  if (GarageViews_Master* views = GarageViews_Master::instance.get()) {
    views->GarageView = garage;
    views->DealerView = dealer;
  }
}

void SetOrbit(bool on) {
  if (GarageViews_Master* views = GarageViews_Master::instance.get()) views->SetOrbit(on);
}

bool TutorialsDone() {
  Tutorial_Master* t = Tutorial_Master::instance.get();
  return t && t->isTutorialsCompleted_Indx == 1;
}

void HideDialogues() {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->StoryContainer, false);
    SetActive(ui->GameGuideContainer, false);
  }
}

// The shown car's identity as the owned-cars file names an active car.
PlayerActiveCar_Database ActiveFrom(const PlayerCarProfile& car, int index) {
  PlayerActiveCar_Database active;
  active.ActiveCarBrand = car.Player_CarBrand;
  active.ActiveCarName = car.Player_CarName;
  active.ActiveCarClass = car.Player_CarClass;
  active.ActiveCarIndx = index;
  active.ActiveCarID = car.Player_CarID;
  return active;
}

}  // namespace

int Garage_Master::SaleValue(int price) {
  // The product is formed in 64 bits because a price above about 33 million times 65 no longer
  // fits an int. The division drops the fraction: 19999 gives 1299935 / 100 = 12999. A negative
  // price counts as 0.
  return static_cast<int>(static_cast<std::int64_t>(std::max(price, 0)) * kSalePercent / 100);
}

void Garage_Master::Awake() {
  // The first garage to wake keeps the role; a later one doesn't replace it.
  if (!instance) instance = this;
}

// The order lets one pass carry a request through: the selection steps and LoadCar both raise
// GetCarSpecsNow, and the specs step below them serves it in the same frame.
void Garage_Master::Update() {
  Garage_Setup();
  Garage_SetupPlayerCars();
  Garage_GetPlayerCar();
  Garage_GetCarSpecs();
  Garage_CarToSell_PricesManager();
  Garage_SellCar_Manager();
}

// Also 0 while the owned cars are unread, so a 0 here doesn't prove that the player has no car.
int Garage_Master::OwnedCount() const {
  PlayerCarsMaster* cars = Cars();
  return cars ? static_cast<int>(cars->CarsProfiles_Database.playerCars_Profiles.size()) : 0;
}

void Garage_Master::Garage_Setup() {
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  if (Setup) {
    Setup = false;
    if (cars) Player = cars->Player;
    // The player's car is taken again after the delay, since the owner may have changed or filled
    // it in the meantime. The card marks are then sized to the owned cars before the build is
    // asked for.
    Invoke(kSetupDelay, [this] {
      if (PlayerCarsMaster* owner = PlayerCarsMaster::instance.get()) Player = owner->Player;
      inList.assign(static_cast<size_t>(OwnedCount()), 0);
      SetupPlayerCarsNow = true;
    });
  }
  if (Initialize) {
    Initialize = false;
    if (cars) Player = cars->Player;
  }
}

// ---- the owned cars as cards

void Garage_Master::Garage_SetupPlayerCars() {
  // RefreshList calls back into this method. It clears its own flag first, so the nesting stops
  // after one level.
  if (RefreshPlayerCarsListNow) RefreshList();
  if (SetupPlayerCarsNow) {
    SetupPlayerCarsNow = false;
    PlayerCarsMaster* cars = Cars();
    // A request that finds the cards already built just drops the built mark and builds nothing.
    // RefreshList therefore clears the mark before it asks for a build.
    if (PlayerCarsInitialized) PlayerCarsInitialized = false;
    else if (cars && OwnedCount() > 1) BuildList(cars->CarsProfiles_Database);
    else if (cars && OwnedCount() == 1) BuildOneCard(cars->CarsProfiles_Database);
  }
  SelectionSteps();
}

void Garage_Master::BuildList(const CarsProfiles_Database& owned) {
  SetActive(PlayerCarsListContainer, true);
  SetActive(SellPlayerCarsContainer, true);
  SetActive(PlayerOneCarContainer, false);
  const Template* box = CarBox.get();
  if (!box || !PlayerCarsContent) {
    Log::Error("garage: no card template or list for the owned cars");
    return;
  }
  // Marks of cards already built survive the resize and new places start at 0, so a repeated build
  // adds cards just for cars without one.
  inList.resize(owned.playerCars_Profiles.size(), 0);
  for (size_t i = 0; i < owned.playerCars_Profiles.size(); ++i) {
    if (inList[i]) continue;
    GameObject* card = Instantiate(box, PlayerCarsContent->transform());
    if (!card) continue;
    card->transform()->SetLocalPosition(glm::vec3(0.0f));
    card->transform()->SetLocalScale(glm::vec3(1.0f));
    FillCard(card, static_cast<int>(i), owned);
    if (ButtonSwitcher* s = cards::SwitcherOf(card)) {
      s->OptionTag = "PlayerCars_CarSelection";
      s->isCardSelection = true;
      s->Setup = true;
    }
    if (auto* button = card->GetComponent<Button>()) {
      // The click handler keeps its own reference to the card, because Garage_GetCar takes no
      // argument and reads the picked card from activeButton.
      Ref<GameObject> self(card);
      button->onClick.AddListener([this, self] {
        activeButton = self;
        Garage_GetCar();
      });
    }
    card->SetActive(true);
    inList[i] = 1;
    // Cards are appended in the order of the owned cars, which is what lets SelectActiveCard use
    // an owned-car index to look up its card.
    boxes.emplace_back(card);
  }
  PlayerCarsInitialized = true;
  RefreshPlayerCarSelectionNow = true;
}

// A single car needs no list and can't be sold: its fixed card shows it as the active one.
void Garage_Master::BuildOneCard(const CarsProfiles_Database& owned) {
  SetActive(PlayerOneCarContainer, true);
  SetActive(PlayerCarsListContainer, false);
  SetActive(SellPlayerCarsContainer, false);
  GameObject* card = PlayerOneCarContainer ? PlayerOneCarContainer->GetComponentInChildren<ListCard>(true)
                                                   ? PlayerOneCarContainer->GetComponentInChildren<ListCard>(true)->gameObject()
                                                   : nullptr
                                           : nullptr;
  if (card) {
    FillCard(card, 0, owned);
    // With one car there is nothing to switch to, so the card's switcher is turned off and the
    // card is marked as selected directly.
    if (ButtonSwitcher* s = cards::SwitcherOf(card)) s->SetEnabled(false);
    if (auto* status = cards::PartOf<Card_Status_Ref>(card->GetComponent<ListCard>())) status->gameObject()->SetActive(true);
    // Old and active button are the same card, so Garage_GetCar would ignore a pick of it.
    OldButton = activeButton = card;
    cards::Select(card);
  }
  PlayerCarsInitialized = true;
  RefreshPlayerCarSelectionNow = true;
}

// The card shows the car's brand badge and name from its packaged template, without building it.
void Garage_Master::FillCard(GameObject* card, int index, const CarsProfiles_Database& owned) {
  auto* marker = card->GetComponent<ListCard>();
  // Garage_GetCar and ScrollTo read the car's place back from this marker. It is set before the
  // profile lookup, so a card whose profile can't be read still carries its index.
  if (marker) marker->indx = index;
  if (auto* price = cards::PartOf<Card_Price_Ref>(marker)) price->gameObject()->SetActive(false);
  if (auto* status = cards::PartOf<Card_Status_Ref>(marker)) status->gameObject()->SetActive(false);
  const PlayerCarProfile& record = owned.playerCars_Profiles[static_cast<size_t>(index)];
  const PlayerCarsCatalogue::Entry* known = PlayerCarsCatalogue::Find(record.Player_CarBrand, record.Player_CarName);
  // The profile is read into a local record just for the badge and name; no car object is spawned
  // for a card.
  Car_Profile profile;
  if (!known || !PlayerCarsCatalogue::ReadProfile(Resources::Load(known->path), profile)) {
    Log::Error("garage: the owned car ", record.Player_CarBrand, "/", record.Player_CarName, " is not a packaged car");
    return;
  }
  if (auto* icon = cards::PartOf<Card_Icon_Ref>(marker))
    if (auto* image = icon->gameObject()->GetComponent<Image>()) image->sprite = profile.CarBrandSprite;
  cards::SetText(cards::PartOf<Card_TextData_Ref>(marker), profile.CarDealerName);
}

void Garage_Master::RefreshList() {
  RefreshPlayerCarsListNow = false;
  // The cards go first, then the list and the marks, so that the build below starts from nothing
  // and card places match owned places again. After a sale that leaves one car, the same call ends
  // in BuildOneCard.
  for (const Ref<GameObject>& box : boxes)
    if (box) Destroy(box.get());
  boxes.clear();
  inList.assign(static_cast<size_t>(OwnedCount()), 0);
  PlayerCarsInitialized = false;
  SetupPlayerCarsNow = true;
  Garage_SetupPlayerCars();
}

// Three steps that feed each other downwards: drop the old selection, find the active car's place,
// select its card. A find request sets the flag of the step below it, so the card is selected in
// the same call.
void Garage_Master::SelectionSteps() {
  PlayerCarsMaster* cars = Cars();
  if (RefreshPlayerCarSelectionNow) {
    RefreshPlayerCarSelectionNow = false;
    if (OwnedCount() > 1) {
      for (const Ref<GameObject>& box : boxes)
        if (ButtonSwitcher* s = cards::SwitcherOf(box.get()); s && s->isOptionSelected) s->OptionManualDisable = true;
    } else if (cars) {
      // A single car has no list selection to reset, so its specs are asked for directly.
      PlayerCar = cars->Player;
      GetCarSpecsNow = true;
    }
  }
  if (FindPlayerActiveCarSelectionNow) {
    FindPlayerActiveCarSelectionNow = false;
    if (cars && OwnedCount() > 1) {
      const auto& owned = cars->CarsProfiles_Database;
      // The place is looked up by car ID, because a stored index can go stale when the list
      // changes. With IDs 7, 12, 31 and active ID 12, ActiveCarIndx becomes 1. Without a match it
      // keeps its value.
      for (size_t i = 0; i < owned.playerCars_Profiles.size(); ++i)
        if (owned.playerCars_Profiles[i].Player_CarID == owned.playerActiveCar_Database.ActiveCarID)
          ActiveCarIndx = static_cast<int>(i);
      SetupPlayerCarSelectionNow = true;
    }
  }
  if (SetupPlayerCarSelectionNow) {
    SetupPlayerCarSelectionNow = false;
    if (OwnedCount() > 1) SelectActiveCard();
    else GetCarSpecsNow = true;
  }
}

void Garage_Master::SelectActiveCard() {
  const size_t i = static_cast<size_t>(ActiveCarIndx);
  // The sign is tested before the index is used, and an index past the cards gives no card. The
  // method then leaves the selection and the specs request untouched.
  GameObject* card = ActiveCarIndx >= 0 && i < boxes.size() ? boxes[i].get() : nullptr;
  if (!card) return;
  if (EventSystem::current) EventSystem::current->SetSelectedGameObject(card);
  // Setting both buttons gives Garage_GetCar a previous card to compare with: it refuses picks
  // while OldButton is empty, and ignores a pick of the card already active.
  OldButton = activeButton = card;
  cards::Select(card);
  if (auto* status = cards::PartOf<Card_Status_Ref>(card->GetComponent<ListCard>())) status->gameObject()->SetActive(true);
  ScrollTo(card);
  if (PlayerCarsMaster* cars = PlayerCarsMaster::instance.get()) PlayerCar = cars->Player;
  GetCarSpecsNow = true;
  CurrentCarSelectionIndx = NewCarSelectionIndx = ActiveCarIndx;
}

// The list moves so the active card is in view.
void Garage_Master::ScrollTo(GameObject* card) {
  auto* scroll = PlayerCarsListContainer ? PlayerCarsListContainer->GetComponentInChildren<ScrollRect>(true) : nullptr;
  const auto* marker = card->GetComponent<ListCard>();
  // With fewer than two cards the divisor below would be 0 or wrap around. With five cards, index
  // 2 gives 2 / 4 = 0.5, the first card gives 0 and the last gives 1.
  if (!scroll || !marker || boxes.size() < 2) return;
  scroll->SetHorizontalNormalizedPosition(static_cast<float>(marker->indx) / static_cast<float>(boxes.size() - 1));
}

// Moves the selection from OldButton to the picked card and queues the load. It doesn't refuse a
// pick while a car is loading: GetCarNow stays raised until that load is released, and LoadCar
// then reads the latest ActiveCarIndx.
void Garage_Master::Garage_GetCar() {
  GameObject* picked = activeButton.get();
  ListCard* marker = picked ? picked->GetComponentInParent<ListCard>() : nullptr;
  if (!marker || !OldButton || OldButton == activeButton || isSellingStage) return;
  if (ButtonSwitcher* s = cards::SwitcherOf(OldButton.get())) s->OptionManualDisable = true;
  if (auto* status = cards::PartOf<Card_Status_Ref>(OldButton->GetComponent<ListCard>()))
    status->gameObject()->SetActive(false);
  CurrentCarSelectionIndx = marker->indx;
  cards::Select(picked);
  if (auto* status = cards::PartOf<Card_Status_Ref>(marker)) status->gameObject()->SetActive(true);
  NewCarSelectionIndx = ActiveCarIndx = marker->indx;
  // The picked card is captured now, so the delayed step stores this card even if activeButton has
  // changed by then.
  Ref<GameObject> newOld = activeButton;
  Invoke(kSelectionSettle, [this, newOld] { OldButton = newOld; });
  GetCarNow = true;
}

// ---- the shown car

void Garage_Master::Garage_GetPlayerCar() {
  // GetCarNow is a waiting request and GetCarIndx is 1 while a car is being placed. The request is
  // kept, not dropped, until the earlier load is done.
  if (GetCarNow && GetCarIndx == 0) LoadCar();
}

// The car of the active card replaces the shown one behind the spinner; the owned-cars file names
// it as the active car. Loads wait for each other.
void Garage_Master::LoadCar() {
  GetCarNow = false;
  PlayerCarsMaster* cars = Cars();
  if (!cars) return;
  auto& owned = cars->CarsProfiles_Database;
  if (ActiveCarIndx < 0 || ActiveCarIndx >= static_cast<int>(owned.playerCars_Profiles.size())) {
    Log::Error("garage: no owned car at place ", ActiveCarIndx);
    return;
  }
  const PlayerActiveCar_Database active =
      ActiveFrom(owned.playerCars_Profiles[static_cast<size_t>(ActiveCarIndx)], ActiveCarIndx);
  // The new car is spawned away from the turntable, before the old one is destroyed. If the spawn
  // fails, the shown car and the active-car record stay as they were.
  GameObject* car = PlayerCarsCatalogue::Spawn(active, kLoadPosition);
  if (!car) return;
  // The three references may name one car or different ones, so each is checked and the new car is
  // spared. All three are then pointed at the new car, since other steps copy one from another.
  for (const Ref<GameObject>& old : {Player, PlayerCar, cars->Player})
    if (old && old.get() != car) Destroy(old.get());
  // The car is kept out of the simulation and held still until ParkCar has moved it; ParkCar hands
  // it back after kWakeDelay.
  GarageCarStand::SetKinematic(car, true);
  GarageCarStand::HoldStill(car);
  Player = PlayerCar = cars->Player = car;
  owned.playerActiveCar_Database = active;
  GarageCarStand::ShowSpinner(true);
  if (CarBrand_Master* brand = CarBrand_Master::instance.get()) {
    brand->CurrentCarBrand = active.ActiveCarBrand;
    brand->CarBrand_SetupNow = true;
  }
  cars->SaveNewCarsProfilesNow = true;
  GetCarSpecsNow = true;
  // Closes the gate for further loads. It opens again 1.1 + 0.35 = 1.45 seconds later, at the end
  // of ParkCar's timers.
  GetCarIndx = 1;
  Invoke(kParkDelay, [this] { ParkCar(); });
}

void Garage_Master::ParkCar() {
  // The three delays below all count from this moment, not from each other: physics returns after
  // 0.05 s, the spinner goes after 0.2 s, and the next load is allowed after 0.35 s.
  GarageCarStand::Park(PlayerCar.get());
  Ref<GameObject> parked = PlayerCar;
  Invoke(kWakeDelay, [parked] { GarageCarStand::SetKinematic(parked.get(), false); });
  Invoke(kSpinnerDelay, [] { GarageCarStand::ShowSpinner(false); });
  Invoke(kReleaseDelay, [this] { GetCarIndx = 0; });
}

void Garage_Master::Garage_GetCarSpecs() {
  // Without a car the request stays raised and is tried again each frame. Once a car is there the
  // request is used up, even if that car has no profile.
  if (!GetCarSpecsNow || !PlayerCar) return;
  GetCarSpecsNow = false;
  Car_Profile* profile = ProfileOf(PlayerCar);
  if (!profile) return;
  // The specs panel belongs to the owned-cars menu and stays closed during a sale, while the brand
  // and name below are updated in either case.
  if (isPlayerCarsStage && !isSellingStage) CarSpecs_Master::Show(PlayerCar.get());
  if (CarBrand_Master* brand = CarBrand_Master::instance.get()) {
    brand->CurrentCarBrand = profile->CarBrand;
    brand->GetCarDealer_Brand_Now = true;
  }
  Shared_Ui_Master* ui = Ui();
  if (ui) OptionLists::ShowPlain(ui->CarBrandNameText, profile->CarDealerName);
  // The brand master is given time to serve the request above before its sprite is read. Both
  // masters are fetched again, because either may be gone when the timer fires.
  Invoke(kBrandDelay, [] {
    Shared_Ui_Master* shown = Ui();
    CarBrand_Master* brand = CarBrand_Master::instance.get();
    if (shown && shown->CarBrand && brand) shown->CarBrand->sprite = brand->Active_CarDealer_Brand;
  });
}

// ---- menus

void Garage_Master::SetMenu(const Ref<GameObject>& from, const Ref<GameObject>& to) {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  SetActive(from, false);
  SetActive(to, true);
  ui->ActiveMenu = to;
}

void Garage_Master::Garage_GarageMenu() {
  SetOrbit(false);
  // While this tutorial is open, the button advances the tutorial in place of opening the menu. At
  // step 1 it moves to step 2 and hands over to the skills tutorial; at another step the press
  // does nothing more than stop the orbit.
  if (Tutorial_Master* t = Tutorial_Master::instance.get(); t && t->isOpenGarageTutorial) {
    if (t->GarageTutorialsIndx == 1) {
      t->GarageTutorialsIndx = 2;
      t->newTutorialActive = 1;
      SetActive(t->tutorialSettingsDataContainer, false);
      t->isOpenGarageTutorial = false;
      t->isSkillsUpgradeTutorial = true;
      t->checkTutorialsList = true;
    }
    return;
  }
  if (Shared_Ui_Master* ui = Ui()) SetMenu(ui->HomeMenu, ui->GarageMenu);
}

void Garage_Master::Garage_WorkshopGo() {
  // Not while a picked car is still on its way to the turntable.
  if (!Workshop || GetCarIndx == 1) return;
  if (Shared_Ui_Master* ui = Ui()) SetActive(ui->GarageMenu, false);
  SetActive(Workshop, true);
}

void Garage_Master::Garage_Back() {
  // The owned-cars master holds the current car, so the hub takes its reference from there on the
  // way out.
  if (PlayerCarsMaster* cars = PlayerCarsMaster::instance.get()) Player = cars->Player;
  SetOrbit(true);
  if (Shared_Ui_Master* ui = Ui()) SetMenu(ui->GarageMenu, ui->HomeMenu);
}

void Garage_Master::Garage_CustomizationGo() {
  // As with the garage button, the car-builds tutorial takes over the press: step 4 becomes step
  // 5, and the customisation menu isn't opened from here.
  if (Tutorial_Master* t = Tutorial_Master::instance.get(); t && t->isCarBuildsUpgradeTutorial) {
    if (t->GarageTutorialsIndx == 4) {
      t->GarageTutorialsIndx = 5;
      t->newTutorialActive = 1;
      t->checkTutorialsList = true;
    }
    return;
  }
  if (Shared_Ui_Master* ui = Ui()) SetMenu(ui->GarageMenu, ui->CustomizationsMenu);
}

void Garage_Master::Garage_CustomizationBack() {
  if (Shared_Ui_Master* ui = Ui()) SetMenu(ui->CustomizationsMenu, ui->GarageMenu);
  // Story and guide boxes are cleared once the tutorials are complete; before that they may still
  // be in use by a running one.
  if (TutorialsDone()) HideDialogues();
}

void Garage_Master::Garage_PlayerCarsGo() {
  if (Shared_Ui_Master* ui = Ui()) SetMenu(ui->GarageMenu, ui->PlayerCarsMenu);
  SetViews(false, true);
  // The sale later builds the path of the sold car's file from this folder, so it must be set
  // before a car can be sold from this menu.
  if (Paths_Master* paths = Paths_Master::instance.get())
    PlayerCarsCustomizations = paths->PlayerCarsCustomizations_Database_Path;
  isPlayerCarsStage = true;
  // The old selection is dropped first, and the active card is looked up 0.35 s later, when the
  // menu has been switched on.
  RefreshPlayerCarSelectionNow = true;
  Invoke(kFindActiveDelay, [this] { FindPlayerActiveCarSelectionNow = true; });
}

void Garage_Master::Garage_PlayerCarsBack() {
  Shared_Ui_Master* ui = Ui();
  if (ui) {
    SetActive(ui->CarSpecsContainer, false);
    SetMenu(ui->PlayerCarsMenu, ui->GarageMenu);
  }
  SetViews(true, false);
  if (SystemsHandler_Master* systems = SystemsHandler_Master::instance.get()) systems->TriggerInitializeSystems = true;
  // Cleared so that a specs request served after leaving doesn't open the panel over the garage
  // menu.
  isPlayerCarsStage = false;
  RefreshPlayerCarSelectionNow = true;
  CarSpecs_Master::Hide();
}

// ---- selling

// Refused while another car is on its way to the turntable: the sale is of the car shown.
void Garage_Master::Garage_SellCar() {
  // LoadBusy covers both a queued pick and a car still being placed. The selling stage refuses a
  // second press and, in Garage_GetCar, any card pick.
  if (isSellingStage || LoadBusy()) return;
  CalculatingCarPrice_OnSell = true;
  isSellingStage = true;
  CarSpecs_Master::Hide();
  if (Shared_Ui_Master* ui = Ui()) SetActive(ui->PlayerCarsMenu, false);
}

// Prepares the question one step after the button press. The amount is stored in
// CurrentCarPriceOnSell, which the accept step pays out, so the offer and the payment are the same
// number: a price of 40000 is offered and paid as 26000.
void Garage_Master::Garage_CarToSell_PricesManager() {
  if (!CalculatingCarPrice_OnSell) return;
  CalculatingCarPrice_OnSell = false;
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  if (PlayerCarsMaster* cars = PlayerCarsMaster::instance.get(); !PlayerCar && cars) PlayerCar = cars->Player;
  Car_Profile* profile = ProfileOf(PlayerCar);
  CurrentCarName = profile ? profile->CarName : std::string();
  CurrentCarPriceOnSell = profile ? SaleValue(profile->CarPrice) : 0;
  SetActive(ui->HomeHeaderMenu, false);
  // The last car can't be sold, and a car without a profile has no price, so both cases get the
  // plain message with one button.
  if (OwnedCount() > 1 && profile) {
    ui->ShowMessage(
        Shared_Ui_Master::MessageButtons::Yes_No,
        Message(Languages_Master::MessageKey::SellCar) + "\n" + AmountText::Of(CurrentCarPriceOnSell) + " CR ?",
        [this] { Garage_Sell_Car_Accept(); }, [this] { Garage_Sell_Car_Cancel(); });
  } else {
    ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, Message(Languages_Master::MessageKey::CantSellCar),
                    [this] { Garage_Sell_Car_OnlyOneCarFound(); });
  }
}

// The owned cars without the sold one, the first of them as the active car, and the money are
// written in one step; only then is the sold car's own file removed.
void Garage_Master::Garage_Sell_Car_Accept() {
  PlayerCarsMaster* cars = Cars();
  Car_Profile* profile = ProfileOf(PlayerCar);
  // Checked again because the answer comes later than the question. At least two cars are needed
  // so that a first car remains for the active record after the erase.
  if (!cars || !profile || OwnedCount() < 2) {
    CloseSale(false);
    return;
  }
  // All changes are made on a copy. The live list is replaced after the payment has been saved, so
  // a failed save leaves memory and file in agreement.
  CarsProfiles_Database owned = cars->CarsProfiles_Database;
  auto& list = owned.playerCars_Profiles;
  const auto sold = std::find_if(list.begin(), list.end(),
                                 [&](const PlayerCarProfile& c) { return c.Player_CarID == profile->CarID; });
  if (sold == list.end()) {
    Log::Error("garage: the shown car (id ", profile->CarID, ") is not an owned car; nothing was sold");
    CloseSale(false);
    return;
  }
  list.erase(sold);
  owned.playerActiveCar_Database = ActiveFrom(list.front(), 0);
  WalletDelta paid;
  paid.money = CurrentCarPriceOnSell;
  // The price is 0 and the credits come in through the delta, which lets the wallet write the
  // owned cars and the money together.
  if (!Wallet::Pay(Wallet::Currency::Money, 0, {{cars->FilePath(), reflect::WriteText(owned)}}, paid)) {
    Log::Error("garage: the sale of ", CurrentCarName, " could not be saved; nothing was sold");
    CloseSale(false);
    return;
  }
  cars->CarsProfiles_Database = owned;
  // The path is built now, while the sold car still exists; LoadCar destroys it shortly after, and
  // its profile goes with it. A car named Falcon with ID 7 gives a file name starting with
  // Falcon_7_.
  file = PlayerCarsCustomizations + profile->CarName + "_" + std::to_string(profile->CarID) + "_" +
         (Paths_Master::instance ? Paths_Master::instance->PlayerCarsCustomizationsData_EndPoint : "") + ".json";
  if (Shared_Ui_Master* ui = Ui()) ui->ShowNotice(CurrentCarName + " \n " + Message(Languages_Master::MessageKey::Sold));
  SellCarNow = true;
  Invoke(kSaleCloseDelay, [this] { CloseSale(true); });
}

void Garage_Master::Garage_Sell_Car_Cancel() { CloseSale(false); }

void Garage_Master::Garage_Sell_Car_OnlyOneCarFound() { CloseSale(true); }

// Runs after a saved sale. A file that can't be removed is logged and the sale still stands.
void Garage_Master::Garage_SellCar_Manager() {
  if (!SellCarNow) return;
  SellCarNow = false;
  if (!PlayerCarsCustomizations.empty() && Files::IsDirectory(PlayerCarsCustomizations) && Files::Exists(file) &&
      !Files::RemoveAll(file))
    Log::Error("garage: the sold car's file ", file, " could not be removed");
  // The accept step made the first remaining car the active one, so place 0 matches the saved
  // record.
  ActiveCarIndx = 0;
  // The car is loaded first, then the cards are rebuilt. The load needs about 0.15 + 1.45 = 1.6 s,
  // so it is over before the card is reselected at 2.25 s and the sale closes at about 2.5 s.
  Invoke(kSaleLoadDelay, [this] { GetCarNow = true; });
  Invoke(kSaleRefreshDelay, [this] { RefreshPlayerCarsListNow = true; });
  Invoke(kSaleReselectDelay, [this] { FindPlayerActiveCarSelectionNow = true; });
}

// The common end of a sale, whether accepted, cancelled or refused: it restores the menus hidden
// at the start and closes the message. The selling stage ends last, which allows picks and sales
// again.
void Garage_Master::CloseSale(bool takeShownCar) {
  Shared_Ui_Master* ui = Ui();
  if (ui) {
    SetActive(ui->PlayerCarsMenu, true);
    SetActive(ui->HomeHeaderMenu, true);
    ui->CloseMessage();
  }
  CarSpecs_Master::Show(takeShownCar ? PlayerCar.get() : nullptr);
  isSellingStage = false;
}

}  // namespace velmora
