/*
 * Lets the player step the characters of the garage car's plate, working on an edited copy beside
 * the original one. Opening the screen only raises a flag; Update passes it to ClearStep, which
 * empties the lists and schedules Setup to fill both copies from the car's CarPlateData. A step
 * changes the edited copy and the glyphs on the car, not the record. A purchase runs through
 * Order, which writes the copy into the car's record, and Equipped, which makes it the new
 * original. Unorder and Leave go the other way.
 */
#include "game/customisation/plates/CarPlates_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/customisation/plates/CarPlateData.h"
#include "game/customisation/plates/Plate.h"
#include "game/customisation/plates/PlateGlyphs.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Markers.h"

namespace velmora {

VELMORA_COMPONENT(CarPlates_Master);

namespace {

using Key = Languages_Master::MessageKey;

// A card's up and down buttons show on the selected card only.
void ShowSteps(ListCard* card, bool shown) {
  if (!card) return;
  for (Card_FunctionA_Ref* steps : card->gameObject()->GetComponentsInChildren<Card_FunctionA_Ref>(true))
    steps->gameObject()->SetActive(shown);
}

}  // namespace

// In a table of 36, up from 35 gives 0 and down from 0 gives 35. An index off the table comes back
// onto it: up from -1 or 40 gives 0, down from -1 or 40 gives 35. An empty table gives 0.
int CarPlates_Master::Stepped(int s, bool up, int count) {
  if (count <= 0) return 0;
  if (up) return s + 1 >= count || s < 0 ? 0 : s + 1;
  return s - 1 < 0 || s > count ? count - 1 : s - 1;
}

// The first screen to wake keeps the place; the step buttons reach the screen through it.
void CarPlates_Master::Awake() {
  if (!instance) instance = this;
}

void CarPlates_Master::Start() {
  if (auto* buy = PlatesBuy_Button ? PlatesBuy_Button->GetComponent<Button>() : nullptr) {
    // Clearing first leaves a single listener, so one click makes one purchase request.
    buy->onClick.RemoveAllListeners();
    buy->onClick.AddListener([this] { PlatesSystem_BuyPlates(); });
  }
  // Hidden cards are collected too. The order found here matters: a card's place in this list
  // becomes the plate position it edits.
  CardsPlateDigits.clear();
  if (PlateDigitsContainer)
    for (ListCard* card : PlateDigitsContainer->GetComponentsInChildren<ListCard>(true)) CardsPlateDigits.emplace_back(card);
}

void CarPlates_Master::Update() {
  ClearStep();
  ShopScreen::Update();
}

CarPlateData* CarPlates_Master::Plates() const {
  return OnCar<CarPlateData>();
}

Ref<GameObject> CarPlates_Master::Menu() const { return Ui() ? Ui()->CarPlates_Menu : Ref<GameObject>(); }

Ref<GameObject> CarPlates_Master::ParentMenu() const { return Ui() ? Ui()->CustomizationsMenu : Ref<GameObject>(); }

std::string CarPlates_Master::BuyMessage() const { return Message(Key::PlatesBuy); }

std::string CarPlates_Master::PurchasedMessage() const { return Message(Key::PlatesPurchased); }

void CarPlates_Master::Opened() {
  isPlateSystemActive = true;
  TakeGarageCar();
  // The cards are not filled here; the flag leaves that to the next Update, the same path
  // PurchaseClosed uses to reload them from the car after a purchase.
  ClearPlatesLists = true;
}

void CarPlates_Master::ClearStep() {
  if (!ClearPlatesLists) return;
  ClearPlatesLists = false;
  // While these lists are empty StepCharacter refuses every position and Order finds no valid
  // plate, so clicks during the wait before Setup change nothing.
  OriginalPlateDigitsIndxs.clear();
  NewPlateDigitsIndxs.clear();
  for (const Ref<ListCard>& card : CardsPlateDigits) {
    if (!card) continue;
    cards::Unselect(card->gameObject());
    ShowSteps(card.get(), false);
  }
  Invoke(kCollectWait, [this] { Setup(); });
}

// The cards show the characters the car's plate has now; card 0 is selected. A car whose plate
// is not set up yet leaves the cards empty.
void CarPlates_Master::Setup() {
  const CarPlateData* plates = Plates();
  if (!plates || !PlateGlyphs::ValidPlate(plates->PlateDigitsIndxs)) return;
  // Both copies start equal; Leave later falls back on the original one.
  OriginalPlateDigitsIndxs = NewPlateDigitsIndxs = plates->PlateDigitsIndxs;
  OriginalPlateSkin = NewPlateSkin = plates->PlateSkinIndx;
  for (size_t i = 0; i < CardsPlateDigits.size(); ++i) {
    ListCard* card = CardsPlateDigits[i].get();
    if (!card) continue;
    // This number ties card and character together: card 3 edits NewPlateDigitsIndxs[3], and Pick
    // and the step buttons both go by it.
    card->indx = static_cast<int>(i);
    if (ButtonSwitcher* s = cards::SwitcherOf(card->gameObject())) {
      s->OptionTag = "PlateDigit_Holder";
      s->isCardSelection = true;
    }
    if (auto* button = card->gameObject()->GetComponent<Button>()) {
      button->onClick.RemoveAllListeners();
      // The listener outlives this loop, so it holds its own Ref to the card's object. The clicked
      // card goes into activeButton first, because the call after it takes no argument.
      Ref<GameObject> self(card->gameObject());
      button->onClick.AddListener([this, self] {
        activeButton = self;
        PlatesSystem_GetNewPlateDigit();
      });
    }
  }
  ShowCards(NewPlateDigitsIndxs);
  NewPlateDigitIndx = 0;
  if (!CardsPlateDigits.empty() && CardsPlateDigits[0]) {
    OldButton = CardsPlateDigits[0]->gameObject();
    cards::Select(OldButton.get());
    ShowSteps(CardsPlateDigits[0].get(), true);
  }
}

// Stops at the shorter of the two lists, so spare cards keep their picture; a card without a
// swatch or an image is passed over.
void CarPlates_Master::ShowCards(const std::vector<int>& glyphs) {
  for (size_t i = 0; i < CardsPlateDigits.size() && i < glyphs.size(); ++i)
    if (auto* swatch = cards::PartOf<BaseColorPalette_Ref>(CardsPlateDigits[i].get()))
      if (auto* image = swatch->gameObject()->GetComponent<Image>()) image->sprite = PlateGlyphs::Sprite(glyphs[i]);
}

void CarPlates_Master::Pick(int indx) {
  // Matching is by the number Setup gave each card, so picking one also hides the buttons of the
  // card picked before.
  NewPlateDigitIndx = indx;
  for (const Ref<ListCard>& card : CardsPlateDigits) ShowSteps(card.get(), card && card->indx == indx);
}

// A step is a change the player would lose on leaving, so it asks like a card pick does.
void CarPlates_Master::StepCharacter(int h, bool up) {
  if (!isPlateSystemActive || h < 0 || h >= static_cast<int>(NewPlateDigitsIndxs.size())) return;
  // A reference, so the new glyph lands in the edited list itself before the cards and the car are
  // redrawn from it.
  int& glyph = NewPlateDigitsIndxs[static_cast<size_t>(h)];
  glyph = Stepped(glyph, up, PlateGlyphs::Count());
  ShowCards(NewPlateDigitsIndxs);
  if (CarPlateData* plates = Plates()) {
    // Slots are matched by position, so the front and rear plates change together.
    CarPlateData::PlaceGlyphs(plates->Slots(), NewPlateDigitsIndxs);
    plates->SetupNewPlates = true;
  }
  isMessageRequired = true;
}

// Yields one journal entry, the car's file with the new plate in it. Without a record, plate data
// or a complete plate it yields nothing and leaves the record as it was.
std::optional<std::vector<SaveJournal::Entry>> CarPlates_Master::Order() {
  auto* record = OnCar<Car_Customizations_Database>();
  if (!record || !Plates() || !PlateGlyphs::ValidPlate(NewPlateDigitsIndxs)) return std::nullopt;
  // The old plate is kept before it is overwritten, for the failure below and for Unorder. The new
  // one must be in the record before FileEntry is called on it.
  ordered_ = record->Record().plates_Database;
  record->Record().plates_Database = Plates_Database(NewPlateSkin, NewPlateDigitsIndxs);
  const std::optional<SaveJournal::Entry> file = record->FileEntry();
  if (!file) {
    record->Record().plates_Database = ordered_;
    return std::nullopt;
  }
  return std::vector<SaveJournal::Entry>{*file};
}

// Only meaningful after Order has filled ordered_, and with the same car still current, as the
// record is looked up afresh.
void CarPlates_Master::Unorder() {
  if (auto* record = OnCar<Car_Customizations_Database>())
    record->Record().plates_Database = ordered_;
}

void CarPlates_Master::Equipped() {
  // Setup reads the characters from this component, not from the record, so without this the
  // reloaded cards would show the old plate.
  if (CarPlateData* plates = Plates()) {
    plates->PlateSkinIndx = NewPlateSkin;
    plates->PlateDigitsIndxs = NewPlateDigitsIndxs;
  }
  // The bought plate becomes the original, so leaving afterwards no longer rolls it back.
  OriginalPlateDigitsIndxs = NewPlateDigitsIndxs;
  OriginalPlateSkin = NewPlateSkin;
  OldButton = {};
}

// Nothing unsaved: the stored characters go back on the car and the menu it came from returns.
void CarPlates_Master::Leave() {
  // Turned off first: from here StepCharacter ignores the buttons.
  isPlateSystemActive = false;
  NewPlateDigitsIndxs = OriginalPlateDigitsIndxs;
  ShowCards(OriginalPlateDigitsIndxs);
  for (const Ref<ListCard>& card : CardsPlateDigits)
    if (card) {
      cards::Unselect(card->gameObject());
      ShowSteps(card.get(), false);
    }
  // Stepping swapped the glyph objects on the car itself, so resetting the lists alone would leave
  // unsaved characters on its plates; the flag hands that work to CarPlateData.
  if (CarPlateData* plates = Plates()) plates->SetupNewDigits_OnCar = true;
  Shared_Ui_Master* ui = Ui();
  SetActive(Menu(), false);
  if (ui) {
    SetActive(ReturnMenu(), true);
    ui->ActiveMenu = ReturnMenu();
  }
  if (Languages_Master* languages = Languages_Master::instance.get()) languages->DelayDetectLanguageNow = true;
}

}  // namespace velmora
