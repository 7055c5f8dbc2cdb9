/*
 * Lets the player preview paints on the car's body and buy one. Tabs and cards choose a type and a
 * colour; opening gives each part a material with two paint layers, NewPaint writes the pick into
 * layer 2, and StepFade blends it in and then moves it to layer 1. Order and Equipped record a
 * bought paint, and Leave fades the body back to the paint each part should keep. The methods
 * share PaintTypeIndx, PaintIndx and parts_, while isSetupNewPaintsBusy keeps a second pick out
 * until CheckPalette or the end of a fade clears it.
 */
#include "game/customisation/PaintingSystem_BodyParts.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cars/body/ObjectColor.h"
#include "game/cars/markers/Markers.h"
#include "game/customisation/CarPaintsData.h"
#include "game/customisation/CarSkinsData.h"
#include "game/customisation/SkinsSystem.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Markers.h"

namespace velmora {

VELMORA_COMPONENT(PaintingSystem_BodyParts);

namespace {

using Key = Languages_Master::MessageKey;

// At 0 the body shows layer 1, and layer 2 comes through as the value nears 1.
const std::string kFadeValue = "_FadeValue";

MeshRenderer* RendererOf(const Ref<GameObject>& o) { return o ? o->GetComponent<MeshRenderer>() : nullptr; }

}  // namespace

void PaintingSystem_BodyParts::Awake() {
  if (!instance) instance = this;
}

void PaintingSystem_BodyParts::Start() {
  Invoke(kStartInitialize, [this] { Initialize = true; });
}

void PaintingSystem_BodyParts::Update() {
  InitializeStep();
  StepFade();
  ShopScreen::Update();
}

CarPaintsData* PaintingSystem_BodyParts::Paints() const {
  return OnCar<CarPaintsData>();
}

Ref<GameObject> PaintingSystem_BodyParts::Menu() const { return Ui() ? Ui()->CarPaints_Menu : Ref<GameObject>(); }

Ref<GameObject> PaintingSystem_BodyParts::ParentMenu() const { return Ui() ? Ui()->CustomizationsMenu : Ref<GameObject>(); }

// Every opening starts from the first type and the first card of each palette.
void PaintingSystem_BodyParts::InitializeStep() {
  if (!TakeInitialize()) return;
  if (!Player) return;
  CreateCards();
  PaintIndx = PaintTypeIndx = 0;
  PaintType = PaintTypes.empty() ? std::string() : PaintTypes[0];
  // Makes the next CheckPalette select the first card even when the palette on show has not
  // changed.
  paletteChecked_ = false;
  // Has to come before the selection below, which compares the indx that FillCards gives each
  // card.
  FillCards();
  ShowType();
  cards::SetKey(ActivePartsText.get(), kAllBody);
  for (const auto* boxes : {&PaintsBoxes, &PearlPaintsBoxes})
    for (const Ref<ListCard>& card : *boxes)
      if (card) (card->indx == 0 ? cards::Select : cards::Unselect)(card->gameObject());
  OldButton = PaintsBoxes.empty() ? Ref<GameObject>() : Ref<GameObject>(PaintsBoxes[0]->gameObject());
  if (auto* buy = BuyPaints_Button ? BuyPaints_Button->GetComponent<Button>() : nullptr) {
    // Leave raises Initialize again, so this code runs more than once; without the removal one
    // click would buy several times over.
    buy->onClick.RemoveAllListeners();
    buy->onClick.AddListener([this] { PaintingSystem_BuyPaints(); });
  }
}

// A card per colour of each palette; card k shows colour number k + 1.
void PaintingSystem_BodyParts::CreateCards() {
  const Template* card = PaintCard.get();
  if (!card) return;
  auto create = [&](const Ref<GameObject>& list, std::vector<Ref<ListCard>>& boxes, bool pearl) {
    // Cards are made once per palette, and later initialisations reuse them.
    if (!list || !boxes.empty()) return;
    const int count = CarPaintsData::PaletteSize(pearl);
    for (int k = 0; k < count; ++k) {
      GameObject* o = Instantiate(card, list->transform());
      if (!o) continue;
      o->name = (pearl ? "PearlCard" : "PaintCard") + std::to_string(k);
      if (auto* c = o->GetComponent<ListCard>()) boxes.emplace_back(c);
    }
  };
  create(PaintsContentList, PaintsBoxes, false);
  create(PearlPaintsContentList, PearlPaintsBoxes, true);
}

// The swatches take their colour, and the prices the selected type's price.
void PaintingSystem_BodyParts::FillCards() {
  // The price belongs to the type, not the colour: with PaintsCosts {100, 250} and type 1
  // selected, each card shows 250.
  const int price = PriceOfPreview();
  for (bool pearl : {false, true}) {
    std::vector<Ref<ListCard>>& boxes = pearl ? PearlPaintsBoxes : PaintsBoxes;
    for (size_t k = 0; k < boxes.size(); ++k) {
      ListCard* card = boxes[k].get();
      if (!card) continue;
      card->indx = static_cast<int>(k);
      if (auto* swatch = cards::PartOf<BaseColorPalette_Ref>(card))
        if (auto* image = swatch->gameObject()->GetComponent<Image>())
          if (auto colour = CarPaintsData::ColourMaterial(pearl, card->indx + 1)) image->color = colour->color();
      if (ButtonSwitcher* s = cards::SwitcherOf(card->gameObject())) {
        s->OptionTag = pearl ? "PearlPaints" : "Paints";
        s->isCardSelection = true;
      }
      cards::SetText(cards::PartOf<Card_Price_Ref>(card), std::to_string(price));
      if (auto* button = card->gameObject()->GetComponent<Button>()) {
        // Cards are refilled at every type change, so the old listener has to go before the new
        // one is added.
        button->onClick.RemoveAllListeners();
        Ref<GameObject> self(card->gameObject());
        button->onClick.AddListener([this, self] {
          // Noted before the call, which takes no argument to say which card was clicked.
          activeButton = self;
          PaintingSystem_GetNewPaints();
        });
      }
    }
  }
}

void PaintingSystem_BodyParts::ShowType() {
  cards::SetKey(PaintType_text.get(), PaintType);
  for (size_t i = 0; i < PaintTypesTabs.size(); ++i)
    if (GameObject* tab = PaintTypesTabs[i].get())
      (static_cast<int>(i) == PaintTypeIndx ? cards::Select : cards::Unselect)(tab);
  DetectLanguage();
}

void PaintingSystem_BodyParts::PaintingSystem_PaintingMenu() {
  // While a fade back is under way the parts still wear their layered materials, and Opened would
  // read those as the cars' own paint.
  if (!Player || isPaintingStage || resetting_) return;
  OpenScreen();
}

// The body shows what it had: the screen opens on the car as it is, so leaving without a pick
// does not ask about changes that were never made.
void PaintingSystem_BodyParts::Opened() {
  isPaintingStage = true;
  DetectLanguage();
  parts_.clear();
  const CarPaintsData* paints = Paints();
  if (!paints) return;
  for (const Ref<Body_Ref>& ref : paints->BodyPaintedParts) {
    if (!ref) continue;
    Ref<GameObject> object(ref->gameObject());
    MeshRenderer* renderer = RendererOf(object);
    if (!renderer) continue;
    const Material* current = renderer->material();
    // One material for each part, because parts may start from different paints. In Part, original
    // is what leaving returns to, shown is what layer 1 holds and coming is what layer 2 holds.
    Part part{object, std::make_shared<Material>("CarPaintLayers"), {}, {}, {}};
    if (current) part.original = PaintLayer::Read(*current, PaintProperties::Single());
    part.shown = part.coming = part.original;
    // With the same paint in both layers the body looks the same at any fade value, until a pick
    // changes layer 2.
    part.original.Write(*part.layers, PaintProperties::Layer1());
    part.original.Write(*part.layers, PaintProperties::Layer2());
    part.layers->SetFloat(kFadeValue, 0.0f);
    part.layers->SetColor("_Dirt_Color", paints->DirtColor);
    renderer->sharedMaterials = {part.layers};
    parts_.push_back(std::move(part));
  }
  fade_.Stop();
  CheckPalette();
}

// Stops at the last type instead of wrapping round: with three types, index 2 stays 2, and the
// preview is simply started again.
void PaintingSystem_BodyParts::PaintingSystem_NextPaintType() {
  if (PaintTypeIndx + 1 < static_cast<int>(PaintTypes.size())) ++PaintTypeIndx;
  TypeStep();
}

void PaintingSystem_BodyParts::PaintingSystem_PreviousPaintType() {
  if (PaintTypeIndx > 0) --PaintTypeIndx;
  TypeStep();
}

void PaintingSystem_BodyParts::PaintingSystem_SetPaintType(int type) {
  if (isChangingPaintType || !isPaintingStage) return;
  if (type < 0 || type >= static_cast<int>(PaintTypes.size())) {
    Log::Error("paint: there is no paint type ", type);
    return;
  }
  PaintTypeIndx = type;
  TypeStep();
  // Further calls to this method are ignored until the delay ends; the next and previous steps
  // don't check this lock.
  isChangingPaintType = true;
  Invoke(kTypeLock, [this] { isChangingPaintType = false; });
}

// A type change previews the colour card of that type's palette at once.
void PaintingSystem_BodyParts::TypeStep() {
  if (!isPaintingStage || PaintTypeIndx < 0 || PaintTypeIndx >= static_cast<int>(PaintTypes.size())) return;
  PaintType = PaintTypes[static_cast<size_t>(PaintTypeIndx)];
  ShowType();
  isMessageRequired = true;
  // Comes before NewPaint for two reasons: it clears the busy flag that would make NewPaint return
  // at once, and it sets PaintIndx back to 0 when the palette changes.
  CheckPalette();
  FillCards();
  CalculatingPrice = true;
  NewPaint();
}

// The pearl type has its own palette; coming into a palette starts on its first card.
void PaintingSystem_BodyParts::CheckPalette() {
  const bool pearl = Pearl();
  SetActive(PearlPaintsListContainer, pearl);
  SetActive(PaintsListContainer, !pearl);
  if (!paletteChecked_ || pearl != pearlShown_) {
    paletteChecked_ = true;
    pearlShown_ = pearl;
    PaintIndx = 0;
    for (bool other : {false, true}) {
      const std::vector<Ref<ListCard>>& boxes = other ? PearlPaintsBoxes : PaintsBoxes;
      // Both palettes are walked, so the hidden one keeps no selected card that would show when it
      // comes back.
      for (const Ref<ListCard>& card : boxes)
        if (card) (card->indx == 0 && other == pearl ? cards::Select : cards::Unselect)(card->gameObject());
    }
    const std::vector<Ref<ListCard>>& shown = pearl ? PearlPaintsBoxes : PaintsBoxes;
    if (!shown.empty() && shown[0]) OldButton = Ref<GameObject>(shown[0]->gameObject());
  }
  // Drops a fade under way and the busy flag, so that a pick made during a fade is taken and not
  // ignored.
  fade_.Stop();
  isSetupNewPaintsBusy = false;
}

void PaintingSystem_BodyParts::Preview() {
  CheckPalette();
  NewPaint();
}

// Layer 2 of every part takes the chosen type and colour; the fade starts a moment later.
void PaintingSystem_BodyParts::NewPaint() {
  if (isSetupNewPaintsBusy) return;
  // The type's material gives the finish, and the colour's material then replaces its base and
  // tint. PaintIndx counts from 0 and colour numbers from 1, so card 4 loads colour 5.
  const auto kind = Material::Load(CarPaintsData::kTypesFolder + PaintType);
  const auto colour = CarPaintsData::ColourMaterial(Pearl(), PaintIndx + 1);
  if (!kind || !colour) {
    Log::Error("paint: ", PaintType, " colour ", PaintIndx + 1, " is missing; the body keeps its paint");
    return;
  }
  Paint2 = PaintLayer::Read(*kind, PaintProperties::Single());
  Paint2.base = colour->color();
  // A colour material without this property uses its base colour as the tint.
  Paint2.tint = colour->GetColor("_Fresnel_Color", Paint2.base);
  for (Part& part : parts_) {
    part.coming = Paint2;
    Paint2.Write(*part.layers, PaintProperties::Layer2());
    if (auto* paint = part.object ? part.object->GetComponent<ObjectColor>() : nullptr) {
      paint->NewPaintType = PaintType;
      paint->NewPaintTypeIndx = PaintTypeIndx;
      paint->NewPaintIndx = PaintIndx;
    }
  }
  isSetupNewPaintsBusy = true;
  // Only the newest pick may start the fade. If one pick takes ticket 5 and another takes 6 before
  // the delay is over, the first callback finds 5 out of date and does nothing. Leave raises the
  // ticket too, which cancels a start still waiting.
  const int ticket = ++fadeTicket_;
  Invoke(kFadeDelay, [this, ticket] {
    if (ticket == fadeTicket_ && isSetupNewPaintsBusy) fade_.Restart();
  });
}

// Once a frame, on materials made when the screen opened: nothing is allocated.
void PaintingSystem_BodyParts::StepFade() {
  if (!fade_.running()) return;
  // On the ending step the fade's value is already back at 0, which shows layer 1. The new paint
  // therefore has to be written to layer 1 in the same frame, or the old one would reappear.
  const bool ended = fade_.Step();
  for (Part& part : parts_) {
    if (ended) {
      part.shown = part.coming;
      part.shown.Write(*part.layers, PaintProperties::Layer1());
    }
    part.layers->SetFloat(kFadeValue, fade_.value());
  }
  if (!ended) return;
  isSetupNewPaintsBusy = false;
  if (resetting_) RestoreSingleLayers();
}

// A negative cost counts as 0, and so does a type without one: with PaintsCosts {500, 900}, type 1
// costs 900 and type 2 shows 0. Order refuses a type past the list, so that 0 is never charged as
// a price.
int PaintingSystem_BodyParts::PriceOfPreview() {
  return PaintTypeIndx >= 0 && PaintTypeIndx < static_cast<int>(PaintsCosts.size())
             ? std::max(0, PaintsCosts[static_cast<size_t>(PaintTypeIndx)])
             : 0;
}

std::string PaintingSystem_BodyParts::BuyMessage() const { return Message(Key::PaintsBuy); }
std::string PaintingSystem_BodyParts::PurchasedMessage() const { return Message(Key::PaintsPurchased); }
std::string PaintingSystem_BodyParts::QuitWithoutSaveMessage() const { return Message(Key::PaintsQuitWithoutSave); }

// The paint and the skin coming off are one write of the car's file, charged with it.
std::optional<std::vector<SaveJournal::Entry>> PaintingSystem_BodyParts::Order() {
  CarPaintsData* paints = Paints();
  auto* record = OnCar<Car_Customizations_Database>();
  if (!paints || !record || parts_.empty() || PaintTypeIndx >= static_cast<int>(PaintsCosts.size())) return std::nullopt;
  // Both parts are copied before the record changes, so that Unorder can put them back.
  paintsBefore_ = record->Record().paints_Database;
  skinsBefore_ = record->Record().skins_Database;
  ordered_ = paints->NewPaints();
  record->Record().paints_Database = ordered_;
  record->Record().skins_Database.EquipedSkin = -1;
  // The entry holds the text of the whole record, so the new paint and the removed skin must be in
  // it by now. There is none while the file's read is unsettled or the car has no file path; the
  // record then goes back to what it was.
  const std::optional<SaveJournal::Entry> file = record->FileEntry();
  if (!file) {
    Unorder();
    return std::nullopt;
  }
  return std::vector<SaveJournal::Entry>{*file};
}

// Relies on the copies Order made, so it belongs after an Order that got as far as changing the
// record.
void PaintingSystem_BodyParts::Unorder() {
  if (auto* record = OnCar<Car_Customizations_Database>()) {
    record->Record().paints_Database = paintsBefore_;
    record->Record().skins_Database = skinsBefore_;
  }
}

// What was bought is what leaving fades back to.
void PaintingSystem_BodyParts::Equipped() {
  if (CarPaintsData* paints = Paints()) paints->Keep(ordered_);
  // Leave compares with original and fades to it; without this line the body would fade back to
  // the paint worn before the purchase.
  for (Part& part : parts_) part.original = part.coming;
  if (CarSkinsData* skins = Player->GetComponentInChildren<CarSkinsData>(true)) {
    skins->EquipedSkinIndex = -1;
    skins->SkinsActive = false;
  }
  if (SkinsSystem* screen = SkinsSystem::instance.get()) screen->ReSetupCarSkinsNow = true;
}

// Every part fades back to its own paint (a fade under way turns from where it is); the stored
// paint goes back on each part once it has ended.
void PaintingSystem_BodyParts::Leave() {
  isPaintingStage = false;
  isMessageRequired = false;
  SetActive(Menu(), false);
  Initialize = true;
  resetting_ = true;
  // A running fade counts as a change even when layer 1 still holds the original, because layer 2
  // is already partly visible. A pick whose fade has not started yet doesn't count, and the parts
  // are restored at once.
  bool changed = fade_.running();
  for (Part& part : parts_) {
    changed = changed || !(part.shown == part.original);
    part.coming = part.original;
    part.original.Write(*part.layers, PaintProperties::Layer2());
  }
  ++fadeTicket_;
  if (!changed) {
    RestoreSingleLayers();
    return;
  }
  isSetupNewPaintsBusy = true;
  // Keeps the value the fade has reached, where Restart would jump to 0. From 0.4 it takes 74 more
  // steps to end, from 0 the full 85.
  fade_.Resume();
}

void PaintingSystem_BodyParts::RestoreSingleLayers() {
  resetting_ = false;
  isSetupNewPaintsBusy = false;
  for (Part& part : parts_)
    if (auto* paint = part.object ? part.object->GetComponent<ObjectColor>() : nullptr)
      paint->Equip(paint->EquipedPaintType, paint->EquipedPaintTypeIndx, paint->EquipedPaintIndx);
  if (CarPaintsData* paints = Paints()) paints->ApplyStoredPaintsNow = true;
  Invoke(kBackToMenu, [this] {
    Shared_Ui_Master* ui = Ui();
    // The screen can be opened again during this delay, as resetting_ is already down; showing the
    // parent menu then would cover it.
    if (!ui || isPaintingStage) return;
    SetActive(ReturnMenu(), true);
    ui->ActiveMenu = ReturnMenu();
  });
  // A skin the car still wears goes back over its paint.
  Invoke(kSkinBack, [this] {
    // After a purchase EquipedSkinIndex is -1, so no skin is put over the new paint.
    if (CarSkinsData* skins = OnCar<CarSkinsData>())
      if (skins->EquipedSkinIndex >= 0) skins->ApplyStoredSkinsNow = true;
  });
}

}  // namespace velmora
