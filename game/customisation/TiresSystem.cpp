/*
 * Runs the tyre shop as four stages, types, packs, brands and sizes, that share one menu, one
 * preview and the ShopScreen purchase flow. ShowStage is the centre: it drops the previews that
 * don't belong to the next stage, switches the containers, selects a card and calls Preview, which
 * requests a new price. What Pick, the price, the messages and Order mean depends on stage, so it
 * must stay the same from a buy request to its answer. Packs, brands and sizes go through the
 * purchase; switching and renewing use sets the player already has and take no payment here.
 */
#include "game/customisation/TiresSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cars/body/TireIndx.h"
#include "game/cars/physics/CarController.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/customisation/TyreBrandsCatalogue.h"
#include "game/customisation/ShopCamera.h"
#include "game/customisation/TyreSetPanel.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Markers.h"

namespace velmora {

VELMORA_COMPONENT(TiresSystem);

namespace {

using Key = Languages_Master::MessageKey;

// Gives null for an index outside the list, negative ones included, and for an empty slot, so a
// choice without a card simply selects nothing.
GameObject* CardAt(const std::vector<Ref<ListCard>>& cards, int i) {
  return i >= 0 && i < static_cast<int>(cards.size()) && cards[static_cast<size_t>(i)] ? cards[static_cast<size_t>(i)]->gameObject()
                                                                                        : nullptr;
}

// Draws one card of the list selected, the others not.
void SelectOnly(const std::vector<Ref<ListCard>>& cards, int selected) {
  for (size_t i = 0; i < cards.size(); ++i)
    if (GameObject* o = CardAt(cards, static_cast<int>(i))) {
      if (static_cast<int>(i) == selected) cards::Select(o);
      else cards::Unselect(o);
    }
}

// A brand with an empty name keeps its place in the catalogue but can't be shown or bought.
// Callers index the catalogue and the bought brands after this check, so the catalogue must not be
// longer than PurchasedTyresBrands.
bool BrandOffered(int brand) {
  const auto& brands = TyreBrandsCatalogue::All();
  return brand >= 0 && brand < static_cast<int>(brands.size()) && !brands[static_cast<size_t>(brand)].BrandName.empty();
}

}  // namespace

void TiresSystem::Awake() {
  if (!instance) instance = this;
}

void TiresSystem::Start() {
  Invoke(kStartInitialize, [this] { Initialize = true; });
}

void TiresSystem::Update() {
  InitializeStep();
  ShopScreen::Update();
}

CarTiresData* TiresSystem::Tyres() const { return OnCar<CarTiresData>(); }

Ref<GameObject> TiresSystem::Menu() const { return Ui() ? Ui()->CarTires_Menu : Ref<GameObject>(); }

Ref<GameObject> TiresSystem::ParentMenu() const { return Ui() ? Ui()->PartsCustomizationsMenu : Ref<GameObject>(); }

// How many tyre sets a pack card holds. A card outside the list or a negative entry gives 0, which
// makes the pack free of price but impossible to buy: both the buy button's handler and Order
// refuse it.
int TiresSystem::Sets(int packCard) const {
  return packCard >= 0 && packCard < static_cast<int>(TiresTypesSetPacks.size()) ? std::max(TiresTypesSetPacks[static_cast<size_t>(packCard)], 0) : 0;
}

int TiresSystem::PackPrice(int type, int packCard) const { return Sets(packCard) > 0 ? TyreStock::PackPrice(type, Sets(packCard)) : 0; }

void TiresSystem::InitializeStep() {
  if (!TakeInitialize()) return;
  // Without tyre data the request is spent and the cards stay unbound; a later request for a car
  // that has it binds them then.
  if (!Tyres()) return;
  // The boxes are the same for each car, so they are bound once; later set-ups only read the new
  // car and refresh.
  if (!initialized_) BindCards();
  initialized_ = true;
  TakeEquipped();
  Refresh();
}

// The previews start from what the car has.
void TiresSystem::TakeEquipped() {
  const CarTiresData* tyres = Tyres();
  if (!tyres) return;
  // Equipped and previewed values start equal, and ShowStage, Preview and Equipped tell a change
  // by comparing them.
  EquipedTiresTypeIndx = NewTiresTypeIndx = tyres->EquipedTiresTypeIndx;
  EquipedTiresBrandIndx = NewTiresBrandIndx = tyres->EquipedTiresBrandIndx;
  EquipedFrontTiresSize = NewFrontTiresIndx = tyres->EquipedFrontTiresSize;
  EquipedRearTiresSize = NewRearTiresIndx = tyres->EquipedRearTiresSize;
  NewTiresSetPackIndx = 0;
  for (auto [slider, text, size] : {std::tuple{FrontTiresSizeSlider.get(), FrontTiresSizeText.get(), EquipedFrontTiresSize},
                                    std::tuple{RearTiresSizeSlider.get(), RearTiresSizeText.get(), EquipedRearTiresSize}}) {
    // Set without notifying, so that filling the slider isn't taken for an edit by the player.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(size));
    if (text) text->text = std::to_string(size);
  }
}

void TiresSystem::BindCards() {
  for (auto* list : {&TiresTypesBoxes, &TiresTypesPacksBoxes, &TiresBrandsBoxes})
    for (size_t i = 0; i < list->size(); ++i) {
      ListCard* card = (*list)[i].get();
      if (!card) continue;
      // The position in the list becomes the type, pack or brand number that Pick receives. The
      // three lists can share one handler because Pick looks at stage to know which of them was
      // clicked.
      card->indx = static_cast<int>(i);
      if (auto* button = card->gameObject()->GetComponent<Button>()) {
        button->onClick.RemoveAllListeners();
        Ref<GameObject> self(card->gameObject());
        button->onClick.AddListener([this, self] {
          activeButton = self;
          SelectCard();
        });
      }
    }
  const auto& brands = TyreBrandsCatalogue::All();
  for (size_t i = 0; i < TiresBrandsBoxes.size(); ++i)
    if (GameObject* o = CardAt(TiresBrandsBoxes, static_cast<int>(i))) {
      // Boxes beyond the catalogue are hidden along with the unnamed brands.
      o->SetActive(BrandOffered(static_cast<int>(i)));
      if (i < brands.size()) cards::SetText(cards::PartOf<Card_Header_Ref>(TiresBrandsBoxes[i].get()), brands[i].BrandName);
    }
}

// The cards show what is bought, stored and equipped now.
void TiresSystem::Refresh() {
  // Ends in ShowStage, so a refresh also selects the current card again, repeats the preview and
  // requests a price. ShowStage must not call Refresh in turn, or the two would never end.
  CarTiresData* tyres = Tyres();
  if (!tyres) return;
  for (size_t i = 0; i < TiresTypesBoxes.size(); ++i) {
    ListCard* card = TiresTypesBoxes[i].get();
    if (!card) continue;
    const int type = static_cast<int>(i);
    const int sets = tyres->stock.Count(type);
    auto* count = cards::PartOf<Card_UserData_Ref>(card);
    // A negative count is written as 0, while the label's key is chosen from the count itself.
    cards::SetKey(count, TyreSetPanel::StockKey(sets), std::to_string(std::max(sets, 0)));
    if (count) count->gameObject()->SetActive(tyres->stock.Bought(type));
    if (auto* status = cards::PartOf<Card_Status_Ref>(card)) status->gameObject()->SetActive(type == EquipedTiresTypeIndx);
  }
  for (size_t i = 0; i < TiresTypesPacksBoxes.size(); ++i) {
    ListCard* card = TiresTypesPacksBoxes[i].get();
    // A pack's price depends on the previewed type, so the pack cards have to be refreshed after
    // another type is picked.
    cards::SetText(cards::PartOf<Card_Price_Ref>(card), std::to_string(PackPrice(NewTiresTypeIndx, static_cast<int>(i))));
    const int sets = Sets(static_cast<int>(i));
    cards::SetKey(cards::PartOf<Card_Header_Ref>(card), TyreSetPanel::StockKey(sets), std::to_string(sets));
  }
  const auto& brands = TyreBrandsCatalogue::All();
  for (size_t i = 0; i < TiresBrandsBoxes.size() && i < brands.size(); ++i) {
    ListCard* card = TiresBrandsBoxes[i].get();
    const bool bought = tyres->stock.purchased.PurchasedTyresBrands[i] == 1;
    auto* price = cards::PartOf<Card_Price_Ref>(card);
    auto* state = cards::PartOf<Card_UserData_Ref>(card);
    if (price) price->gameObject()->SetActive(!bought);
    if (!bought) cards::SetText(price, std::to_string(brands[i].BrandPrice));
    if (state) state->gameObject()->SetActive(bought);
    if (bought) cards::SetKey(state, "Owned");
    if (auto* status = cards::PartOf<Card_Status_Ref>(card)) status->gameObject()->SetActive(static_cast<int>(i) == EquipedTiresBrandIndx);
  }
  ShowStage(stage);
  DetectLanguage();
}

void TiresSystem::Opened() {
  isTiresStage = true;
  // Drops previews left from the last visit before any stage is shown, so ShowStage compares
  // against what the car has now.
  TakeEquipped();
  // The wheels are held turned while the shop is open; Leave sets the steering back to 0.
  if (auto* controller = Player ? Player->GetComponent<CarController>() : nullptr) controller->_SteerAxis = kShowTreadSteer;
  // Set before Refresh, which shows whichever stage is held here.
  stage = Stage::Types;
  // Every stage shows the tyres from one view.
  if (CarTiresData* tyres = Tyres()) ShopCamera::ShowPart(tyres->TiresViewPosition.get());
  Refresh();
}

// One stage shows at a time; the packs view sits over the types stage. A stage starts from the
// equipped choices of the other stages, so only its own choice is ever bought.
void TiresSystem::ShowStage(Stage next) {
  CarTiresData* tyres = Tyres();
  const bool packs = next == Stage::Packs, types = next == Stage::Types || packs;
  // The packs view keeps the previewed type because the pack is bought for it. With type 0
  // equipped and 2 previewed, going to packs keeps 2, while going to brands or sizes puts 0 back
  // on the tyres.
  if (next != Stage::Types && next != Stage::Packs && NewTiresTypeIndx != EquipedTiresTypeIndx) {
    NewTiresTypeIndx = EquipedTiresTypeIndx;
    if (tyres) tyres->ShowTypeOnTyres(EquipedTiresTypeIndx);
  }
  // A brand preview lives only in its own stage. Previewed sizes are not reset here and stay on
  // the car through the other stages.
  if (next != Stage::Brands && NewTiresBrandIndx != EquipedTiresBrandIndx) {
    NewTiresBrandIndx = EquipedTiresBrandIndx;
    if (tyres) tyres->ShowBrandOnTyres(EquipedTiresBrandIndx);
  }
  // The packs view therefore opens on its first card, while a refresh inside it keeps the pack
  // already picked.
  if (!packs) NewTiresSetPackIndx = 0;
  stage = next;
  SetActive(TiresOptionsContainer, !packs);
  SetActive(TiresTypesPacksContainer, packs);
  SetActive(TiresTypesContainer, next == Stage::Types);
  SetActive(TiresBrandsContainer, next == Stage::Brands);
  SetActive(TiresSizeContainer, next == Stage::Size);
  SetActive(TiresTypes_ActionsContainer, next == Stage::Types);
  SetActive(TiresBrands_Size_ActionsContainer, next == Stage::Brands || next == Stage::Size);
  // The size stage has no cards of its own and falls back to the type cards, whose container is
  // hidden by then.
  const std::vector<Ref<ListCard>>& list = packs ? TiresTypesPacksBoxes : next == Stage::Brands ? TiresBrandsBoxes : TiresTypesBoxes;
  const int selected = packs ? NewTiresSetPackIndx : next == Stage::Brands ? NewTiresBrandIndx : NewTiresTypeIndx;
  SelectOnly(list, selected);
  // Set at once rather than after the click delay, so the next click is compared with a card of
  // this stage's list.
  OldButton = CardAt(list, selected);
  if (types) ShowType();
  else SetActive(TiresTypesUsageContainer, false);
  // Runs last, as it reads the stage and choices set above to label the buy button and request the
  // price.
  Preview();
}

void TiresSystem::TiresSystem_OpenTiresTypes() { ShowStage(Stage::Types); }
void TiresSystem::TiresSystem_OpenTiresBrands() { ShowStage(Stage::Brands); }
void TiresSystem::TiresSystem_OpenTiresSize() { ShowStage(Stage::Size); }
void TiresSystem::TiresSystem_OpenTiresTypesPacks_Go() {
  if (stage == Stage::Types) {
    ShowStage(Stage::Packs);
    PackPictures();
  }
  // Prices the packs for the type now previewed; outside the types stage this only refreshes the
  // stage being shown.
  Refresh();
}
void TiresSystem::TiresSystem_OpenTiresTypesPacks_Back() {
  if (stage == Stage::Packs) ShowStage(Stage::Types);
}

// The pack cards and the background show the previewed type; a type without pictures keeps the
// ones shown.
void TiresSystem::PackPictures() {
  if (NewTiresTypeIndx < 0) return;
  const auto t = static_cast<size_t>(NewTiresTypeIndx);
  if (t < TiresTypesSetPacksIcons.size())
    for (const Ref<Image>& picture : TiresTypesSetPacksImages)
      if (picture) picture->sprite = TiresTypesSetPacksIcons[t];
  if (Image* background = TiresTypesBackgroundImage.get()) {
    if (t < TiresTypesIcons.size()) background->sprite = TiresTypesIcons[t];
    background->gameObject()->SetActive(true);
  }
}

// The previewed type's own set, its grip and drift, and whether the car can switch to it or renew.
void TiresSystem::ShowType() {
  // Takes the type's figures from the shared profiles and the player's worn set from the car. A
  // type outside the profiles leaves the panel and the button as they were.
  CarTiresData* tyres = Tyres();
  const auto& types = SharedDatabaseProfiles_Master::tiresPacksProfilesData();
  const int t = NewTiresTypeIndx;
  if (!tyres || t < 0 || t >= static_cast<int>(types.size())) return;
  const TireTypeProfileData& row = types[static_cast<size_t>(t)].TireTypeProfileData;
  // Stays null when the car has no started set of this type.
  const Active_TireTypeProfileDatabase* own = nullptr;
  for (const auto& set : tyres->activeTireTypesList.Active_TireTypeProfile_List)
    if (set.TireTypeProfile.TireType == row.TireType) own = &set;
  const bool equipped = t == EquipedTiresTypeIndx;
  // The set on the car takes the place of its entry in the list, so the usage shown is that of the
  // tyres in use.
  if (equipped && !tyres->activeTireType.TireTypeProfile.TireType.empty()) own = &tyres->activeTireType;
  // The packs view passes no set, since it is about new tyres and not a worn one.
  TyreSetPanel::Show(TiresTypesUsageContainer, TiresTypeText.get(), TiresUsageText.get(), TiresUsageBar.get(),
                     stage == Stage::Types ? own : nullptr);
  if (TiresGripBar) TiresGripBar->fillAmount = row.TireGripPercentage;
  if (TiresDriftBar) TiresDriftBar->fillAmount = row.TireDriftPercentage;
  // A bought type can be switched to with a spare set or with a started one: 0 spares and a
  // started set still enable the button. Renewing needs at least 1 spare, and usage down to the
  // minimum.
  const int spares = tyres->stock.Count(t);
  if (!tyres->stock.Bought(t)) ActionButton(Switch_Renew_Button.get(), "Switch", false);
  else if (equipped)
    ActionButton(Switch_Renew_Button.get(), "Renew",
                 tyres->activeTireType.TireTypeProfile.TireUsage <= SharedDatabaseProfiles_Master::MinimumTiresUsage && spares > 0);
  else ActionButton(Switch_Renew_Button.get(), "Switch", spares > 0 || own != nullptr);
}

// A disabled button keeps its label readable, greyed.
void TiresSystem::ActionButton(Button* button, const std::string& key, bool enabled) {
  // Serves both the switch or renew button and the buy button, with the key choosing the handler.
  // Switch and Renew get theirs even when disabled and rely on interactable, whereas other keys
  // get one only when enabled, so "Equiped" has none.
  if (!button) return;
  button->onClick.RemoveAllListeners();
  const bool renew = key == "Renew";
  if (key == "Renew" || key == "Switch")
    button->onClick.AddListener([this, renew] { renew ? TiresSystem_RenewTires() : TiresSystem_SwitchTires(); });
  else if (enabled)
    button->onClick.AddListener([this] { TiresSystem_BuyTires(); });
  button->interactable = enabled;
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (Text* label = button->gameObject()->GetComponentInChildren<Text>(true)) {
    OptionLists::ShowKey(label, key);
    if (theme) label->color = enabled ? theme->WhiteColor : theme->GrayColor_Disable;
  }
}

// The car decides whether the switch can be made; the set going off keeps its wear.
void TiresSystem::TiresSystem_SwitchTires() {
  CarTiresData* tyres = Tyres();
  // A refused switch changes nothing here: the equipped index moves only after the car accepts, so
  // the cards keep showing the tyres in use.
  if (!tyres || !tyres->SwitchTo(NewTiresTypeIndx)) return;
  EquipedTiresTypeIndx = NewTiresTypeIndx;
  Invoke(kRefreshDelay, [this] { Refresh(); });
}

void TiresSystem::TiresSystem_RenewTires() {
  CarTiresData* tyres = Tyres();
  // Checks the wear again, because the button may have been drawn before the usage last changed.
  if (!tyres || tyres->activeTireType.TireTypeProfile.TireUsage > SharedDatabaseProfiles_Master::MinimumTiresUsage) return;
  // The car is told to renew the type it wears, whatever type the shop is previewing. The renewal
  // is only a request to the car, so the cards are refreshed after a delay.
  tyres->NewTiresTypeIndx = tyres->EquipedTiresTypeIndx;
  tyres->RenewTireTypeNow = true;
  Invoke(kRenewRefresh, [this] { Refresh(); });
}

// Buying is for a pack, a brand other than the equipped one, or the sizes.
void TiresSystem::TiresSystem_BuyTires() {
  // In the types stage nothing is sold directly; the player picks a type there and buys it as a
  // pack.
  if (stage == Stage::Types || (stage == Stage::Brands && NewTiresBrandIndx == EquipedTiresBrandIndx)) return;
  if (stage == Stage::Packs && Sets(NewTiresSetPackIndx) == 0) return;
  BuyRequest();
}

void TiresSystem::TiresSystem_EditFrontTiresSize() { EditSize(true); }
void TiresSystem::TiresSystem_EditRearTiresSize() { EditSize(false); }

// The slider's size goes on the axle at once, its rims fitted to it and the right tyres mirrored.
void TiresSystem::EditSize(bool front) {
  const Slider* slider = (front ? FrontTiresSizeSlider : RearTiresSizeSlider).get();
  CarTiresData* tyres = Tyres();
  // Slider events outside the size stage are ignored, so they can't change the car or mark it
  // unsaved.
  if (!slider || !tyres || stage != Stage::Size) return;
  // Rounds to the nearest whole size before limiting it: 0.6 becomes 1, and -0.6 becomes -1 and
  // then 0.
  const int size = std::clamp(static_cast<int>(std::lround(slider->value)), 0, TireIndx::kLastSize);
  (front ? NewFrontTiresIndx : NewRearTiresIndx) = size;
  if (Text* text = (front ? FrontTiresSizeText : RearTiresSizeText).get()) text->text = std::to_string(size);
  isMessageRequired = true;
  tyres->ShowSizeOnAxle(front, size);
  // The type and brand are shown again once the size has changed. The equipped ones are right
  // here, because ShowStage drops other previews of them on entering the size stage.
  tyres->ShowTypeOnTyres(EquipedTiresTypeIndx);
  tyres->ShowBrandOnTyres(EquipedTiresBrandIndx);
  (front ? tyres->ResizeFrontRimsNow : tyres->ResizeRearRimsNow) = true;
  tyres->SetEquipedTiresOrientation = true;
}

void TiresSystem::Pick(int indx) {
  // The size stage takes no card; its choice comes from the sliders through EditSize.
  if (stage == Stage::Types) NewTiresTypeIndx = indx;
  else if (stage == Stage::Packs) NewTiresSetPackIndx = indx;
  else if (stage == Stage::Brands) NewTiresBrandIndx = indx;
}

// The type shows on the tyres, a brand on their sidewalls.
void TiresSystem::Preview() {
  // A pack changes nothing on the car, so in that stage only the price is requested.
  CarTiresData* tyres = Tyres();
  if (stage == Stage::Types && tyres) {
    tyres->ShowTypeOnTyres(NewTiresTypeIndx);
    ShowType();
  }
  if (stage == Stage::Brands) {
    if (tyres) tyres->ShowBrandOnTyres(NewTiresBrandIndx);
    const bool bought = tyres && NewTiresBrandIndx >= 0 && NewTiresBrandIndx < TyreStock::kBrands &&
                        tyres->stock.purchased.PurchasedTyresBrands[static_cast<size_t>(NewTiresBrandIndx)] == 1;
    // With brand 2 equipped, picking brand 4 gives "BuyButton", or "Apply" once it is bought, both
    // enabled; picking 2 again gives "Equiped", disabled.
    ActionButton(TiresBrands_Size_ActionButton.get(), !bought ? "BuyButton" : NewTiresBrandIndx == EquipedTiresBrandIndx ? "Equiped" : "Apply",
                 NewTiresBrandIndx != EquipedTiresBrandIndx);
  }
  if (stage == Stage::Size) ActionButton(TiresBrands_Size_ActionButton.get(), "Apply", true);
  CalculatingPrice = true;
}

int TiresSystem::PriceOfPreview() {
  const CarTiresData* tyres = Tyres();
  // Types and sizes cost 0. Sizes still go through the buy flow, so the player confirms them and
  // they are stored like a purchase.
  if (stage == Stage::Packs) return PackPrice(NewTiresTypeIndx, NewTiresSetPackIndx);
  if (stage != Stage::Brands || !tyres || !BrandOffered(NewTiresBrandIndx)) return 0;
  const bool bought = tyres->stock.purchased.PurchasedTyresBrands[static_cast<size_t>(NewTiresBrandIndx)] == 1;
  return bought ? 0 : TyreBrandsCatalogue::All()[static_cast<size_t>(NewTiresBrandIndx)].BrandPrice;
}

std::string TiresSystem::BuyMessage() const {
  if (stage == Stage::Size) return Message(Key::TiresApplySize);
  if (stage == Stage::Brands) {
    const CarTiresData* tyres = Tyres();
    // Must agree with PriceOfPreview: a bought brand is free and is asked about as an application,
    // not as a purchase.
    const bool bought = tyres && BrandOffered(NewTiresBrandIndx) &&
                        tyres->stock.purchased.PurchasedTyresBrands[static_cast<size_t>(NewTiresBrandIndx)] == 1;
    return bought ? kBrandApply : kBrandBuy;
  }
  const int type = std::clamp(NewTiresTypeIndx, 0, TyreStock::kTypes - 1);
  // Counts on from the first tyre message, so type 2 uses the key two places after it. The keys
  // must stay together and in the order of the types.
  return Message(static_cast<Key>(static_cast<int>(Key::TiresBuyStreetTires) + type));
}

std::string TiresSystem::PurchasedMessage() const { return stage == Stage::Brands ? kBrandBought : Message(Key::TiresPurchased); }
std::string TiresSystem::QuitWithoutSaveMessage() const { return Message(Key::TiresQuitWithoutSave); }

// A pack changes the player's spare sets; a brand the bought brands and the car's brand; the sizes
// the car's sizes. The files are kept with the charge, and nothing changes until they are.
std::optional<std::vector<SaveJournal::Entry>> TiresSystem::Order() {
  CarTiresData* tyres = Tyres();
  Car_Customizations_Database* record = tyres ? tyres->Record() : nullptr;
  if (!tyres) return std::nullopt;
  // A working copy takes the purchase; the car's stock stays untouched until Equipped, so a failed
  // payment needs no undoing there.
  ordered_ = tyres->stock;
  if (stage == Stage::Packs) {
    if (NewTiresTypeIndx < 0 || NewTiresTypeIndx >= TyreStock::kTypes || Sets(NewTiresSetPackIndx) == 0) return std::nullopt;
    ordered_.Add(NewTiresTypeIndx, Sets(NewTiresSetPackIndx));
    // A pack belongs to the player and not to the car, so it returns before the car's record is
    // copied or changed.
    return ordered_.Files(tyres->PurchasedFile(), tyres->PacksFile());
  }
  if (!record || (stage == Stage::Brands && !BrandOffered(NewTiresBrandIndx)) || stage == Stage::Types) return std::nullopt;
  // Copied before the record is written through stored, for Unorder and for the failure below.
  storedBefore_ = record->Record().tires_Database;
  Tires_Database& stored = record->Record().tires_Database;
  std::vector<SaveJournal::Entry> files;
  if (stage == Stage::Brands) {
    // Setting the flag of a brand already bought changes nothing, so applying one takes the same
    // path as buying it.
    ordered_.purchased.PurchasedTyresBrands[static_cast<size_t>(NewTiresBrandIndx)] = 1;
    stored.EquipedTyresBrand = NewTiresBrandIndx;
    // A brand touches two places, the player's bought brands and the car's record; both go into
    // one list, so they are kept together with the charge.
    files = ordered_.Files(tyres->PurchasedFile(), tyres->PacksFile());
  } else {
    stored.EquipedFrontTyresSize = NewFrontTiresIndx;
    stored.EquipedRearTyresSize = NewRearTiresIndx;
  }
  const std::optional<SaveJournal::Entry> file = record->FileEntry();
  if (!file) {
    // The caller doesn't call Unorder when it gets no files, so the record is put back here.
    stored = storedBefore_;
    return std::nullopt;
  }
  files.push_back(*file);
  return files;
}

void TiresSystem::Unorder() {
  CarTiresData* tyres = Tyres();
  Car_Customizations_Database* record = tyres ? tyres->Record() : nullptr;
  // After a pack order storedBefore_ holds nothing of this purchase, and putting it back could
  // undo a brand or size stored since.
  if (record && stage != Stage::Packs) record->Record().tires_Database = storedBefore_;
}

// Sizes still previewed from the size stage stay unsaved after a pack or a brand is bought.
void TiresSystem::Equipped() {
  CarTiresData* tyres = Tyres();
  if (!tyres) return;
  tyres->stock = ordered_;
  // The car and the shop each hold the equipped brand; both must move together, or Leave would
  // write the old one back.
  if (stage == Stage::Brands) tyres->EquipedTiresBrandIndx = EquipedTiresBrandIndx = NewTiresBrandIndx;
  if (stage == Stage::Size) {
    tyres->EquipedFrontTiresSize = EquipedFrontTiresSize = NewFrontTiresIndx;
    tyres->EquipedRearTiresSize = EquipedRearTiresSize = NewRearTiresIndx;
  }
  // With front size 1 equipped and 3 previewed, buying a brand leaves this true and quitting still
  // asks. After the sizes themselves are applied both pairs are equal and it is false.
  isMessageRequired = NewFrontTiresIndx != EquipedFrontTiresSize || NewRearTiresIndx != EquipedRearTiresSize;
  Invoke(kRefreshDelay, [this] { Refresh(); });
}

// The equipped sizes, type, brand and rims go back on the car (the car's own equipped sizes may have been
// taken from a preview by a rediscovery meanwhile) and the menu it came from returns.
void TiresSystem::Leave() {
  if (CarTiresData* tyres = Tyres()) {
    tyres->EquipedFrontTiresSize = EquipedFrontTiresSize;
    tyres->EquipedRearTiresSize = EquipedRearTiresSize;
    tyres->EquipedTiresTypeIndx = EquipedTiresTypeIndx;
    tyres->EquipedTiresBrandIndx = EquipedTiresBrandIndx;
    // The flags ask the car to show its stored tyres and sizes, so the equipped values are written
    // to it first.
    tyres->ApplyStoredTiresNow = tyres->SetEquipedTiresSize = true;
  }
  if (auto* controller = Player ? Player->GetComponent<CarController>() : nullptr) controller->_SteerAxis = 0.0f;
  isTiresStage = false;
  stage = Stage::Types;
  ShopCamera::Back();
  SetActive(Menu(), false);
  Invoke(kBackToMenu, [this] {
    Shared_Ui_Master* ui = Ui();
    // Reopening the shop within the delay sets isTiresStage again, and then the menu it came from
    // must stay hidden.
    if (!ui || isTiresStage) return;
    SetActive(ReturnMenu(), true);
    ui->ActiveMenu = ReturnMenu();
  });
}

}  // namespace velmora
