/*
 * Fills a list of cards from the garage car's skins and carries a picked skin through preview,
 * purchase and storage. A set-up request makes and fills the cards; a card's click goes through
 * SelectCard to Pick and Preview, and the buy button through the price check to Order and
 * Equipped. EquipedSkinIndex is a copy of the car's value, refreshed by FillCards, while
 * NewSkinIndex is the skin being looked at; the button's label comes from comparing the two.
 */
#include "game/customisation/SkinsSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/customisation/CarPaintsData.h"
#include "game/customisation/CarSkinsData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Markers.h"

namespace velmora {

VELMORA_COMPONENT(SkinsSystem);

namespace {

using Key = Languages_Master::MessageKey;

}  // namespace

std::string SkinsSystem::SkinSprite(const std::string& brand, const std::string& name, int skin) {
  return "Skins/" + brand + "/" + name + "/Skin " + std::to_string(skin);
}

void SkinsSystem::Awake() {
  if (!instance) instance = this;
}

void SkinsSystem::Start() {
  // Initialize is only a request: the first Update after the delay takes it.
  Invoke(kStartInitialize, [this] { Initialize = true; });
}

void SkinsSystem::Update() {
  InitializeStep();
  // Handled after the set-up step, so a refill asked for in the same frame already sees the new
  // car and its cards.
  if (ReSetupCarSkinsNow) {
    ReSetupCarSkinsNow = false;
    FillCards();
  }
  ShopScreen::Update();
}

CarSkinsData* SkinsSystem::Skins() const { return OnCar<CarSkinsData>(); }

Ref<GameObject> SkinsSystem::Menu() const { return Ui() ? Ui()->CarSkins_Menu : Ref<GameObject>(); }

Ref<GameObject> SkinsSystem::ParentMenu() const { return Ui() ? Ui()->CustomizationsMenu : Ref<GameObject>(); }

void SkinsSystem::InitializeStep() {
  if (!TakeInitialize()) return;
  // The request is used up even when the car has no skins data; the cards then stay as they are
  // until Initialize is set again.
  if (!Skins()) return;
  NewSkinIndex = 0;
  CreateCards();
  FillCards();
  if (auto* buy = SkinsBuy_Button ? SkinsBuy_Button->GetComponent<Button>() : nullptr) buy->onClick.RemoveAllListeners();
}

// Cards are made for the car with the most skins seen so far; the others are switched off.
void SkinsSystem::CreateCards() {
  const Template* card = SkinCard.get();
  const CarSkinsData* skins = Skins();
  if (!card || !SkinsContentList || !skins) return;
  // Starts at the number of cards already made: with 4 cards and a car of 6 skins only cards 4 and
  // 5 are added, and with a car of 3 none are.
  for (int i = static_cast<int>(SkinsCards.size()); i < skins->SkinCount(); ++i) {
    GameObject* o = Instantiate(card, SkinsContentList->transform());
    if (!o) continue;
    o->name = "SkinCard" + std::to_string(i);
    if (auto* c = o->GetComponent<ListCard>()) SkinsCards.emplace_back(c);
  }
}

void SkinsSystem::FillCards() {
  CarSkinsData* skins = Skins();
  if (!skins) return;
  EquipedSkinIndex = skins->EquipedSkinIndex;
  // Player needs no check here, because Skins found its component through it.
  const Car_Profile* profile = Player->GetComponent<Car_Profile>();
  for (size_t i = 0; i < SkinsCards.size(); ++i) {
    ListCard* card = SkinsCards[i].get();
    if (!card) continue;
    const int skin = static_cast<int>(i);
    card->gameObject()->SetActive(skin < skins->SkinCount());
    if (skin >= skins->SkinCount()) continue;
    card->indx = skin;
    if (auto* button = card->gameObject()->GetComponent<Button>()) {
      // The cards are filled many times over, so the old listener goes first; otherwise one click
      // would select the card once per fill.
      button->onClick.RemoveAllListeners();
      Ref<GameObject> self(card->gameObject());
      button->onClick.AddListener([this, self] {
        // SelectCard reads the clicked card from activeButton, so it has to be set before the
        // call.
        activeButton = self;
        SkinsSystem_Get_NewCarSkin();
      });
    }
    if (ButtonSwitcher* s = cards::SwitcherOf(card->gameObject())) s->isCardSelection = true;
    if (auto* picture = cards::PartOf<BaseColorPalette_Ref>(card); picture && profile)
      if (auto* image = picture->gameObject()->GetComponent<Image>())
        image->sprite = SkinSprite(profile->CarBrand, profile->CarName, skin);
    auto* price = cards::PartOf<Card_Price_Ref>(card);
    auto* status = cards::PartOf<Card_Status_Ref>(card);
    auto* state = cards::PartOf<Card_UserData_Ref>(card);
    // A skin counts as equipped only when it is also owned, so an equipped index without ownership
    // still shows a price.
    const bool owned = skins->Owned(skin), equipped = owned && skin == EquipedSkinIndex;
    if (status) status->gameObject()->SetActive(equipped);
    if (!owned) {
      if (state) state->gameObject()->SetActive(false);
      cards::SetText(price, std::to_string(skins->SkinsPrices[i]));
    } else {
      if (price) price->gameObject()->SetActive(false);
      cards::SetKey(state, equipped ? "Equiped" : "Owned");
    }
  }
  DetectLanguage();
}

void SkinsSystem::Opened() {
  isSkinsStage = true;
  // Fills before the first card is chosen, since FirstCard relies on the indices and the equipped
  // skin set here.
  FillCards();
  Invoke(kFirstCardDelay, [this] { FirstCard(); });
}

// The equipped skin's card is the selected one; on a car without a skin the first skin is shown.
void SkinsSystem::FirstCard() {
  const CarSkinsData* skins = Skins();
  // The screen may have been left during the delay; without the stage check a skin could be put on
  // the car after Leave.
  if (!skins || !isSkinsStage) return;
  const int first = EquipedSkinIndex >= 0 ? EquipedSkinIndex : 0;
  for (const Ref<ListCard>& card : SkinsCards)
    if (card) (card->indx == first ? cards::Select : cards::Unselect)(card->gameObject());
  // OldButton has to name a card from the start, because SelectCard ignores clicks while it is
  // empty.
  if (first < static_cast<int>(SkinsCards.size()) && SkinsCards[static_cast<size_t>(first)])
    OldButton = activeButton = Ref<GameObject>(SkinsCards[static_cast<size_t>(first)]->gameObject());
  NewSkinIndex = first;
  // This preview doesn't set isMessageRequired, so quitting straight away asks nothing and Leave
  // puts the stored paint back.
  if (EquipedSkinIndex < 0) Preview();
  BuyButton();
}

// A skin without a material is refused: the body keeps what it shows.
void SkinsSystem::Preview() {
  if (CarSkinsData* skins = Skins()) skins->PutOn(NewSkinIndex);
  CalculatingPrice = true;
  BuyButton();
}

// "Buy" for a skin not owned, "Apply" for an owned one not on the car, "Equiped" otherwise.
void SkinsSystem::BuyButton() {
  Shared_Ui_Master* ui = Ui();
  const CarSkinsData* skins = Skins();
  auto* buy = SkinsBuy_Button ? SkinsBuy_Button->GetComponent<Button>() : nullptr;
  if (!ui || !buy || !skins) return;
  const bool owned = skins->Owned(NewSkinIndex), equipped = owned && NewSkinIndex == EquipedSkinIndex;
  buy->onClick.RemoveAllListeners();
  // An equipped skin leaves the button without a listener, so pressing it starts no purchase.
  if (!equipped) buy->onClick.AddListener([this] { SkinsSystem_BuySkins(); });
  OptionLists::ShowKey(Ref<Text>(SkinsBuy_Button->GetComponentInChildren<Text>(true)),
                       !owned ? "BuyButton" : equipped ? "Equiped" : "Apply");
  if (auto* icon = SkinsBuy_Button->GetComponent<Image>()) icon->sprite = owned ? ui->Blank_ButtonSprite : ui->Buy_ButtonSprite;
  DetectLanguage();
}

int SkinsSystem::PriceOfPreview() {
  const CarSkinsData* skins = Skins();
  // An owned skin costs 0 and still goes through the buy flow, which is how it is applied again:
  // with 0 money, 0 < 0 is false and the player is asked to confirm.
  if (!skins || NewSkinIndex < 0 || NewSkinIndex >= skins->SkinCount() || skins->Owned(NewSkinIndex)) return 0;
  return std::max(0, skins->SkinsPrices[static_cast<size_t>(NewSkinIndex)]);
}

std::string SkinsSystem::BuyMessage() const { return Message(Key::SkinsBuy); }
std::string SkinsSystem::PurchasedMessage() const { return Message(Key::SkinsPurchased); }
std::string SkinsSystem::QuitWithoutSaveMessage() const { return Message(Key::SkinsQuitWithoutSave); }

std::optional<std::vector<SaveJournal::Entry>> SkinsSystem::Order() {
  CarSkinsData* skins = Skins();
  auto* record = OnCar<Car_Customizations_Database>();
  if (!skins || !record || NewSkinIndex < 0 || NewSkinIndex >= skins->SkinCount()) return std::nullopt;
  // Copied before the record changes, so Unorder can put it back if the file or the payment fails.
  before_ = record->Record().skins_Database;
  ordered_ = skins->PurchasedSkins;
  // Brings the flags to one per skin, new ones not owned. With flags 1, 0 and a car of 4 skins,
  // buying skin 3 gives 1, 0, 0, 1.
  ordered_.resize(static_cast<size_t>(skins->SkinCount()), 0);
  ordered_[static_cast<size_t>(NewSkinIndex)] = 1;
  // The record changes before FileEntry is called, so the entry is made from the new choice. The
  // car's own skins data waits for Equipped.
  record->Record().skins_Database = Skins_Database(NewSkinIndex, ordered_);
  const std::optional<SaveJournal::Entry> file = record->FileEntry();
  if (!file) {
    // BuyAndEquip doesn't call Unorder when no files are given, so the record is put back here.
    Unorder();
    return std::nullopt;
  }
  return std::vector<SaveJournal::Entry>{*file};
}

void SkinsSystem::Unorder() {
  if (auto* record = OnCar<Car_Customizations_Database>())
    record->Record().skins_Database = before_;
}

void SkinsSystem::Equipped() {
  CarSkinsData* skins = Skins();
  if (!skins) return;
  skins->PurchasedSkins = ordered_;
  skins->EquipedSkinIndex = NewSkinIndex;
  skins->SkinsActive = true;
  // FillCards copies the new equipped index from the car, and BuyButton needs that copy to show
  // the skin as equipped.
  FillCards();
  BuyButton();
}

// Nothing unsaved: the stored skin, or with none the stored paint, goes back on the car.
void SkinsSystem::Leave() {
  isSkinsStage = false;
  SetActive(Menu(), false);
  if (CarSkinsData* skins = Skins()) {
    if (skins->EquipedSkinIndex >= 0) skins->ApplyStoredSkinsNow = true;
    else if (CarPaintsData* paints = Player->GetComponentInChildren<CarPaintsData>(true)) paints->ApplyStoredPaintsNow = true;
  }
  Invoke(kBackToMenu, [this] {
    Shared_Ui_Master* ui = Ui();
    // Opening the shop again within the delay sets isSkinsStage, and the old menu must not come
    // back over it.
    if (!ui || isSkinsStage) return;
    SetActive(ReturnMenu(), true);
    ui->ActiveMenu = ReturnMenu();
  });
}

}  // namespace velmora
