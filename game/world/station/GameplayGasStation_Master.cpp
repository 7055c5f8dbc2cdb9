#include "game/world/station/GameplayGasStation_Master.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Fields.h"
#include "game/cars/mechanics/Car_Gas.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/mechanics/GasDatabase.h"
#include "game/customisation/CarTiresData.h"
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
#include "game/shell/ui/cards/Card_Animator_Ref.h"
#include "game/shell/ui/cards/Card_Currency_Ref.h"
#include "game/shell/ui/cards/Card_Header_Ref.h"
#include "game/shell/ui/cards/Card_Price_Ref.h"
#include "game/shell/ui/cards/Card_Status_Ref.h"
#include "game/shell/ui/cards/Card_UserData_Ref.h"
#include "game/shell/texts/Text_Ref.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/WalletFold.h"
#include "engine/io/SaveJournal.h"
#include "game/world/markers/GasStation_Ref.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/FuelSale.h"
#include "game/world/station/StationPurchase.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/garage/PlayerPointsCollector_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"

namespace velmora {

VELMORA_COMPONENT(GameplayGasStation_Master);

namespace {

enum Tab { kTyreTypes = 0, kFuel = 1, kPlayerCars = 2 };

void Paint(const Ref<Image>& i, const Color& c) {
  if (i) i->color = c;
}

ButtonSwitcher* SwitcherOf(GameObject* o) { return o ? o->GetComponent<ButtonSwitcher>() : nullptr; }

void Select(GameObject* o) {
  if (auto* s = SwitcherOf(o)) s->OptionManualSelection = true;
}

void Unselect(GameObject* o) {
  if (auto* s = SwitcherOf(o)) {
    s->isOptionSelected = true;
    s->OptionManualDisable = true;
  }
}

template <class Part>
Part* PartOf(ListCard* card) {
  return card ? card->gameObject()->GetComponentInChildren<Part>(true) : nullptr;
}

Text* Shown(Component* part) {
  if (!part) return nullptr;
  part->gameObject()->SetActive(true);
  return part->gameObject()->GetComponent<Text>();
}

void SetText(Component* part, const std::string& text) { OptionLists::ShowPlain(Shown(part), text); }

// The label shows a language-table key, with fill in place of its "{0}".
void SetKey(Component* part, const std::string& key, const std::string& fill = {}) {
  OptionLists::ShowKey(Shown(part), key, fill);
}

// The station's zone stops noticing the car while its screen is open.
void SetZoneColliders(bool on) {
  if (Engine* e = Engine::current())
    for (GasStation_Ref* zone : e->FindAll<GasStation_Ref>(true))
      for (BoxCollider* box : zone->gameObject()->GetComponents<BoxCollider>()) box->SetEnabled(on);
}

// A usage as its shortest text: 100, 42.5.
std::string Usage(float usage) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", usage);
  return t;
}

bool ChainCompleted() {
  auto* t = Tutorial_Master::instance.get();
  return t && (t->isTutorialsCompleted_Indx == 1 || t->GameplayTutorialsIndx == 8);
}

void ShowStock(Component* label, int sets) {
  SetKey(label, GameplayGasStation_Master::StockKey(sets), std::to_string(std::max(sets, 0)));
}

}  // namespace

void GameplayGasStation_Master::Awake() {
  if (!instance) instance = this;
}

void GameplayGasStation_Master::Update() {
  GPGSM_Setup();
  GPGSM_ResetPurchased_Imported_Icons();
  GPGSM_SetTiresTypes();
  GPGSM_RefereshTiresTypesPacks();
  GPGSM_Gas_Setup();
  GPGSM_PricesManager();
  GPGSM_Refill_Gas_By_RewardedAd();
  GPGSM_Renew_Tires_By_RewardedAd();
}

CarTiresData* GameplayGasStation_Master::Tyres() const {
  return Player ? Player->GetComponentInChildren<CarTiresData>(true) : nullptr;
}

Car_Gas* GameplayGasStation_Master::CarGas() const {
  return Player ? Player->GetComponentInChildren<Car_Gas>(true) : nullptr;
}

// Waits for the map's car, then collects the cards and wires them 0.1 s later; a car change
// runs it again 3 s after.
void GameplayGasStation_Master::GPGSM_Setup() {
  if (Setup) {
    Gameplay_Master* driver = Gameplay_Master::instance.get();
    if (!driver || !driver->Player) return;
    Player = driver->Player;
    if (auto* ui = Shared_Ui_Master::instance.get()) ui->ActiveMenu = ui->GasStationContainer;
    auto Collect = [](const Ref<GameObject>& from, std::vector<Ref<ListCard>>& into) {
      into.clear();
      if (from)
        for (ListCard* c : from->GetComponentsInChildren<ListCard>(true)) into.emplace_back(c);
    };
    Collect(GasContainer, GasBoxes);
    Collect(TiresTypesContainer, TiresTypesBoxes);
    Collect(TiresTypesPacksContainer, TiresTypesPacksBoxes);
    Collect(TiresQuickMenu_TiresTypesContainer, TiresQuickMenu_TiresTypesBoxes);
    cardsRefused_ = !CardListsMatchTables();
    if (!cardsRefused_) Invoke(0.1f, [this] { ResetPurchased_Imported_IconsNow = true; });
    Setup = false;
  }
  if (Setup_OnPlayerCarChanged) {
    Invoke(3.0f, [this] { Setup = true; });
    Setup_OnPlayerCarChanged = false;
  }
}

void GameplayGasStation_Master::GPGSM_ResetPurchased_Imported_Icons() {
  if (ResetPurchased_Imported_IconsNow) {
    WireCards();
    WireTyreCards();
    if (!isPlayerCars_Stage) isTires_TypesStage = true;
    MarkGasCards();
    ResetPurchased_Imported_IconsNow = false;
  }
  if (CheckFoucsedSelectionTriggered) {
    Invoke(0.5f, [this] { CheckFoucsedSelectionNow = true; });
    CheckFoucsedSelectionTriggered = false;
  }
  if (CheckFoucsedSelectionNow) FollowSelectedTab();
}

// Every card stands for a row of its table; lists of another length would pick rows that don't
// exist or leave rows unsold, so the station's screen is refused.
bool GameplayGasStation_Master::CardListsMatchTables() const {
  struct Rule {
    const char* rule;
    size_t cards, rows;
  };
  const Rule rules[] = {
      {"one fuel card per fuel pack", GasBoxes.size(), SharedDatabaseProfiles_Master::gasProfiles().size()},
      {"one tyre card per tyre type", TiresTypesBoxes.size(),
       SharedDatabaseProfiles_Master::tiresPacksProfilesData().size()},
      {"one pack card per pack size", TiresTypesPacksBoxes.size(), TiresTypesSetPacks.size()},
      {"one tyre background per tyre type", TiresBackgrounds.size(),
       SharedDatabaseProfiles_Master::tiresPacksProfilesData().size()},
      {"one quick-menu tyre card per tyre type",
       TiresQuickMenu_TiresTypesContainer ? TiresQuickMenu_TiresTypesBoxes.size() : TiresTypesBoxes.size(),
       SharedDatabaseProfiles_Master::tiresPacksProfilesData().size()},
  };
  bool ok = true;
  for (const Rule& r : rules)
    if (r.cards != r.rows) {
      Log::Error("gas station: ", r.rule, ": ", r.cards, " cards for ", r.rows, "; the station's screen stays closed");
      ok = false;
    }
  for (int sets : TiresTypesSetPacks)
    if (sets < 1) {
      Log::Error("gas station: a tyre pack holds at least one set, not ", sets, "; the station's screen stays closed");
      ok = false;
    }
  return ok;
}

// Each fuel card shows its pack's price and name and picks its row.
void GameplayGasStation_Master::WireCards() {
  const auto& packs = SharedDatabaseProfiles_Master::gasProfiles();
  Settings_Master* settings = Settings_Master::instance.get();
  for (size_t i = 0; i < GasBoxes.size() && i < packs.size(); ++i) {
    ListCard* card = GasBoxes[i].get();
    if (!card) continue;
    card->indx = static_cast<int>(i);
    if (auto* b = card->gameObject()->GetComponent<Button>()) {
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([this, card] {
        Gas_activeButton = card->gameObject();
        GPGSM_GasPacks_Get();
      });
    }
    const GasProfile& pack = packs[i];
    auto* price = PartOf<Card_Price_Ref>(card);
    auto* currency = PartOf<Card_Currency_Ref>(card);
    auto ShowCurrency = [&](const std::string& sprite) {
      if (!currency || !settings) return;
      currency->gameObject()->SetActive(true);
      if (auto* image = currency->gameObject()->GetComponent<Image>()) image->sprite = sprite;
    };
    if (!pack.isGoldPrice && !pack.isVideoAdPrice) {
      SetText(price, std::to_string(pack.GasMoneyPrice));
    } else if (pack.isGoldPrice && !pack.isVideoAdPrice) {
      ShowCurrency(settings ? settings->GoldsIcon : std::string());
      SetText(price, std::to_string(pack.GasGoldPrice));
    } else if (pack.isVideoAdPrice && !pack.isGoldPrice) {
      ShowCurrency(settings ? settings->WatchAdIcon : std::string());
      SetKey(price, "WatchAd");
    }
    SetKey(PartOf<Card_Header_Ref>(card), "GasPack" + pack.GasPacks);
  }
}

void GameplayGasStation_Master::MarkGasCards() {
  for (size_t i = 0; i < GasBoxes.size(); ++i) {
    GameObject* o = GasBoxes[i] ? GasBoxes[i]->gameObject() : nullptr;
    if (i == 0) {
      Gas_OldButton = o;
      Select(o);
    } else {
      Unselect(o);
    }
  }
}

// A pick counts when it is a card of the list other than the one picked before.
bool GameplayGasStation_Master::PickCard(Ref<GameObject>& active, Ref<GameObject>& old, int& index) {
  ListCard* card = active ? active->GetComponentInParent<ListCard>() : nullptr;
  if (!card || !old || active == old) return false;
  if (auto* s = SwitcherOf(old.get())) s->OptionManualDisable = true;
  index = card->indx;
  Select(active.get());
  // The picked card becomes the one to unselect at the next pick once its look has settled.
  Ref<GameObject> picked = active;
  Invoke(0.1f, [&old, picked] { old = picked; });
  return true;
}

void GameplayGasStation_Master::GPGSM_GasPacks_Get() {
  if (!PickCard(Gas_activeButton, Gas_OldButton, NewGasIndx)) return;
  SetActive(GalonBackground, NewGasIndx == 0);
  SetActive(GasBackground, NewGasIndx != 0);
}

void GameplayGasStation_Master::ShowDriving(bool on) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  SetActive(ui->HUDContainer, on);
  GameplayPause_Master::ShowCarHudSettings(on);
}

void GameplayGasStation_Master::GPGSM_GasStationGo() {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (isGasStationStage || !ui || cardsRefused_) return;
  GPGSM_TiresQuickMenu_Close();
  isGasStationStage = true;
  SetActive(GasContainer, false);
  SetActive(PlayerCarsContainer, false);
  SetZoneColliders(false);
  SetActive(ui->Controllers_Container, false);
  ShowDriving(false);
  SetActive(ui->PointsCollectorContainer, false);
  SetActive(ui->GasStationInfoContainer, false);
  SetActive(ui->ObjectivesMessagesContainer, false);
  SetActive(ui->GasStationContainer, true);
  SetActive(ui->BlurBackground, true);

  GameObject* first = GasStationViewTabs.empty() || !GasStationViewTabs[0] ? nullptr
                                                                            : GasStationViewTabs[0]->gameObject();
  if (ActiveTab) {
    if (auto* s = SwitcherOf(ActiveTab.get())) s->OptionManualDisable = true;
    Invoke(0.075f, [this, first] {
      Select(first);
      ActiveTab = first;
      isTires_TypesStage = true;
      isGas_Stage = isPlayerCars_Stage = false;
    });
  } else {
    Select(first);
  }
  NewGasIndx = 0;
  if (auto* g = Gameplay_PlayerCars_Master::instance.get()) g->Player = Player;
  if (InLesson()) {
    if (LessonStep(1, 2))
      if (auto* t = Tutorial_Master::instance.get()) SetActive(t->tutorialVisualDataContainer, true);
  } else {
    SetActive(ui->PlayerVisualDataContainer, true);
  }
  Invoke(0.25f, [this] { CheckFoucsedSelectionNow = true; });
  if (Car_Gas* gas = CarGas()) gas->OnFuelFreezing = true;
  if (auto* nitrous = Player ? Player->GetComponentInChildren<Car_Nitrous>(true) : nullptr)
    nitrous->OnGasStationStop = true;
}

void GameplayGasStation_Master::GPGSM_GasStationBack() {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!isGasStationStage || !ui) return;
  // The lesson's last step is leaving the station.
  if (InLesson() && Tutorial_Master::instance->GameplayTutorialsIndx == 7) Tutorial_ActivateGasStation_Back_NewTutorial();
  isGasStationStage = false;
  SetZoneColliders(true);
  SetActive(ui->BlurBackground, false);
  SetActive(ui->PlayerVisualDataContainer, false);
  SetActive(ui->GasStationContainer, false);
  SetActive(ui->GasStationInfoContainer, true);
  ShowDriving(true);
  if (Objectives_Master* banner = Objectives_Master::instance.get(); banner && banner->isObjectivesActive)
    SetActive(ui->ObjectivesMessagesContainer, true);
  if (ChainCompleted()) {
    if (auto* settings = Settings_Master::instance.get()) {
      settings->Fetch_ControlsSettings = true;
      settings->Fetch_GameplaySettings = true;
    }
    SetActive(ui->PointsCollectorContainer, true);
  }
  ShowTab(kTyreTypes);
  isTires_TypesStage = isGas_Stage = isPlayerCars_Stage = false;
  ActiveGasStationContainer = nullptr;
  RestoreStoredTyres();
  if (Car_Gas* gas = CarGas()) gas->OnFuelFreezing = false;
  if (auto* nitrous = Player ? Player->GetComponentInChildren<Car_Nitrous>(true) : nullptr)
    nitrous->OnGasStationStop = false;
}

// Each tab shows exactly its own containers.
void GameplayGasStation_Master::ShowTab(int tab) {
  SetActive(TiresTypesContainer, tab == kTyreTypes);
  SetActive(TiresTypesUsageContainer, tab == kTyreTypes);
  SetActive(TiresTypesBalanceContainer, tab == kTyreTypes);
  SetActive(TiresPacksApply_Change_Buy_Container, tab == kTyreTypes);
  SetActive(TiresBackground, tab == kTyreTypes);
  SetActive(GasContainer, tab == kFuel);
  SetActive(GasUsageContainer, tab == kFuel);
  SetActive(Gas_BuyButtonsContainer, tab == kFuel);
  SetActive(GalonBackground, tab == kFuel);
  SetActive(GasBackground, false);
  SetActive(PlayerCarsContainer, tab == kPlayerCars);
  SetActive(TiresOptionsContainer, tab == kTyreTypes);
  SetActive(TiresTypesPacksContainer, false);
  isTires_TypesStage = tab == kTyreTypes;
  isGas_Stage = tab == kFuel;
  isPlayerCars_Stage = tab == kPlayerCars;
  if (tab < static_cast<int>(GasStationViewTabs.size()) && GasStationViewTabs[tab])
    ActiveTab = GasStationViewTabs[tab]->gameObject();
  CheckFoucsedSelectionTriggered = true;
}

void GameplayGasStation_Master::GPGSM_OpenTiresTypes() {
  ShowTab(kTyreTypes);
  ActiveGasStationContainer = TiresTypesContainer;
  if (CarTiresData* tyres = Tyres()) EquipedTiresTypeIndx = tyres->EquipedTiresTypeIndx;
  NewTiresTypeIndx = EquipedTiresTypeIndx;
  NewGasIndx = 0;
  SetNewTiresTypeData = true;
}

void GameplayGasStation_Master::GPGSM_OpenGas() {
  if (InLesson() && !LessonStep(5, 6)) return;
  ShowTab(kFuel);
  ActiveGasStationContainer = GasContainer;
  MarkGasCards();
  NewGasIndx = 0;
  SetupGasNow = true;
}

void GameplayGasStation_Master::GPGSM_OpenCars() {
  ShowTab(kPlayerCars);
  ActiveGasStationContainer = PlayerCarsContainer;
  NewGasIndx = 0;
}

// A tab button that became selected without its action (moved onto by pad or keys) still
// opens its tab.
void GameplayGasStation_Master::FollowSelectedTab() {
  const Ref<GameObject> containers[] = {TiresTypesContainer, GasContainer, PlayerCarsContainer};
  for (int tab = 0; tab < static_cast<int>(GasStationViewTabs.size()) && tab < 3; ++tab) {
    ButtonSwitcher* s = GasStationViewTabs[tab] ? SwitcherOf(GasStationViewTabs[tab]->gameObject()) : nullptr;
    if (!s || !s->isOptionSelected || ActiveGasStationContainer == containers[tab]) continue;
    if (tab == kTyreTypes) GPGSM_OpenTiresTypes();
    else if (tab == kFuel) GPGSM_OpenGas();
    else GPGSM_OpenCars();
  }
  CheckFoucsedSelectionNow = false;
}

void GameplayGasStation_Master::GPGSM_Gas_Setup() {
  if (SetupGasNow) {
    ShowTankPanel();
    SetupGasNow = false;
  }
  CheckGasPercentage();
  GasWarningBlink();
  RefillCardReady();
  if (FillGasNow) {
    FillGas();
    FillGasNow = false;
  }
}

void GameplayGasStation_Master::ShowTankPanel() {
  if (GasUsageBar) GasUsageBar->fillAmount = static_cast<float>(GasTank) / kGaugeLitres;
  OptionLists::ShowKey(GasUsageText, "FuelLitres", std::to_string(GasTank));
}

void GameplayGasStation_Master::CheckGasPercentage() {
  if (!CheckGasPercentageNow) return;
  if (GasBarMask) GasBarMask->fillAmount = static_cast<float>(GasTank) / kGaugeLitres * kGaugeFill;
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (GasTank > kWarningLitres) {
    if (isGasWarningActiveIndx == 1) {
      isGasWarningActive = false;
      isGasWarningActiveIndx = 0;
      redAlertTimer = whiteAlertTimer = 0.0f;
    }
    if (isRefillCardOpen()) CloseRefillCard();
    if (theme) {
      Paint(GasIcon, theme->ThemeColor);
      Paint(GasUsageBar, theme->ThemeColor);
      Paint(GasBar, theme->ThemeColor);
    }
  } else {
    if (isGasWarningActiveIndx == 0) {
      OpenRefillCard();
      isGasWarningActive = true;
      isGasWarningActiveIndx = 1;
    }
    if (theme) {
      Paint(GasBarMask, theme->RedColor);
      Paint(GasUsageBar, theme->RedColor);
      Paint(GasBar, theme->RedColor);
    }
  }
  CheckGasPercentageNow = false;
}

// The icon blinks red and white, 0.35 s each.
void GameplayGasStation_Master::GasWarningBlink() {
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (!isGasWarningActive || !theme) return;
  if (redAlertTimer < kBlinkHalfPeriod) {
    whiteAlertTimer = 0.0f;
    Paint(GasIcon, theme->RedColor);
    redAlertTimer += Time::deltaTime();
  } else if (whiteAlertTimer < kBlinkHalfPeriod) {
    Paint(GasIcon, theme->WhiteColor);
    whiteAlertTimer += Time::deltaTime();
  } else {
    redAlertTimer = 0.0f;
  }
}

Card_Animator_Ref* GameplayGasStation_Master::RefillCard() const {
  return Quick_Gas_Refill_Container ? Quick_Gas_Refill_Container->GetComponent<Card_Animator_Ref>() : nullptr;
}

// The card slides in and can be pressed only once it is fully in.
void GameplayGasStation_Master::OpenRefillCard() {
  SetActive(Quick_Gas_Refill_Container, true);
  Card_Animator_Ref* card = RefillCard();
  if (!card) {
    SetRefillCard(true);
    return;
  }
  SetRefillCard(false);
  if (card->animator) card->animator->SetEnabled(true);
  card->DisableThisAnimatorNow = false;
  card->ActivateThisAnimatorNow = true;
  Enable_GasQuick_Refill_Animator = true;
}

// Open: fully in (its animator stopped there), or shown without an animator.
bool GameplayGasStation_Master::isRefillCardOpen() const {
  if (!Quick_Gas_Refill_Container || !Quick_Gas_Refill_Container->activeSelf()) return false;
  Card_Animator_Ref* card = RefillCard();
  return !card || (card->isOpened && !card->ActivateThisAnimatorNow);
}

void GameplayGasStation_Master::CloseRefillCard() {
  SetRefillCard(false);
  Card_Animator_Ref* card = RefillCard();
  if (!card) {
    SetActive(Quick_Gas_Refill_Container, false);
    return;
  }
  if (card->animator) card->animator->SetEnabled(true);
  card->ActivateThisAnimatorNow = false;
  card->DisableThisAnimatorNow = true;
}

// Once fully in, the card can be pressed; a tank filled meanwhile closes it instead, so it never
// stays up over a tank that is no longer low.
void GameplayGasStation_Master::RefillCardReady() {
  Card_Animator_Ref* card = RefillCard();
  // Fully out: put away, so the invisible card catches no presses.
  if (card && card->isClosed && !card->DisableThisAnimatorNow && !card->ActivateThisAnimatorNow)
    SetActive(Quick_Gas_Refill_Container, false);
  if (!Enable_GasQuick_Refill_Animator) return;
  if (card && card->MotionTime < 1.0f) return;
  Enable_GasQuick_Refill_Animator = false;
  if (GasTank > kWarningLitres) CloseRefillCard();
  else SetRefillCard(true);
}

void GameplayGasStation_Master::SetRefillCard(bool usable) {
  if (Quick_Gas_Refill_Button) Quick_Gas_Refill_Button->interactable = usable;
  auto* ad = Quick_Gas_Refill_Button ? Quick_Gas_Refill_Button->gameObject()->GetComponent<RewardedAdType_Manager>()
                                     : nullptr;
  if (ad) ad->DontRequest_Ad = !usable;
}

// In the lesson the buy button only moves the lesson on.
void GameplayGasStation_Master::GPGSM_GasPacks_Buy() {
  if (!InLesson()) {
    FillGasNow = true;
    return;
  }
  if (LessonStep(6, 7)) BindLessonButton(7, [this] { Tutorial_ActivateGasStation_Back_NewTutorial(); });
}

// The litres that fit are paid for and saved with the wallet in one step.
void GameplayGasStation_Master::FillGas() {
  Car_Gas* gas = CarGas();
  const auto& packs = SharedDatabaseProfiles_Master::gasProfiles();
  if (!gas || NewGasIndx < 0 || NewGasIndx >= static_cast<int>(packs.size()) || gas->BaseGasTank <= GasTank) return;
  const FuelSale sale = FuelSale::For(packs[NewGasIndx], gas->GasTank, gas->BaseGasTank);
  if (sale.kind == FuelSale::Kind::Video) Log::Info("the video fuel pack is the refill card's");
  if (sale.kind != FuelSale::Kind::Cash && sale.kind != FuelSale::Kind::Golds) return;
  const bool cash = sale.kind == FuelSale::Kind::Cash;
  const float tank = std::fmin(gas->GasTank + sale.litres, gas->BaseGasTank);
  const auto currency = cash ? StationPurchase::Currency::Money : StationPurchase::Currency::Golds;
  if (!StationPurchase::Pay(currency, sale.price, {{gas->GasFilePath(), reflect::WriteText(GasDatabase(tank))}},
                            true)) {
    if (StationPurchase::Available(currency) < sale.price) {
      auto* texts = Languages_Master::instance.get();
      using Key = Languages_Master::MessageKey;
      ShowShortage(texts ? texts->GetMessage(cash ? Key::NoCredits : Key::NoGolds) : std::string());
    }
    return;
  }
  gas->GasTank = tank;
  GasTank = static_cast<int>(tank);
  SetupGasNow = true;
  CheckGasPercentageNow = true;
}

// A notice without buttons over the hidden screen for 3 s; the screen then returns.
void GameplayGasStation_Master::ShowShortage(const std::string& text) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  SetActive(ui->MessageContainer, true);
  SetActive(ui->Yes_No_Container, false);
  SetActive(ui->Okay_Container, false);
  SetActive(ui->Delete_Cancel_Container, false);
  if (ui->MessagesText) ui->MessagesText->text = text;
  SetActive(ui->GasStationContainer, false);
  actveContainer = ui->GasStationContainer;
  Invoke(3.0f, [this] {
    Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
    if (!ui) return;
    if (isGasStationStage) SetActive(actveContainer, true);
    SetActive(ui->MessageContainer, false);
    if (ui->MessagesText) ui->MessagesText->text.clear();
  });
}

// Arms the refill; only a video rewarded and closed after this press completes it.
void GameplayGasStation_Master::GPGSM_Refill_Gas_By_WatchAd() {
  auto* ads = Rewarded_Ads_Master::instance.get();
  if (!ads) return;
  ads->ClearResultsOf(kRefillPlacement);
  FillGasNow_ByRewardedAdNow = true;
  ads->Confirm_RewardedAdRequest = true;
}

void GameplayGasStation_Master::GPGSM_Refill_Gas_By_RewardedAd() {
  auto* ads = Rewarded_Ads_Master::instance.get();
  if (!FillGasNow_ByRewardedAdNow || !ads || !ads->RewardedAndClosedFor(kRefillPlacement)) return;
  Car_Gas* gas = CarGas();
  if (!gas) return;
  CloseRefillCard();
  gas->GasTank = gas->BaseGasTank;
  GasTank = static_cast<int>(gas->GasTank);
  gas->ApplyGasTank = true;
  SetupGasNow = true;
  CheckGasPercentageNow = true;
  ads->ClearResultsOf(kRefillPlacement);
  FillGasNow_ByRewardedAdNow = false;
}


// ---- Tyre types: cards, the picked type's set, switching and renewal.

std::string GameplayGasStation_Master::StockKey(int sets) { return sets == 1 ? "TyrePackOne" : "TyrePacks"; }

int GameplayGasStation_Master::PackPrice(int type, int packCard) const {
  const auto& types = SharedDatabaseProfiles_Master::tiresPacksProfilesData();
  if (type < 0 || type >= static_cast<int>(types.size()) || packCard < 0 ||
      packCard >= static_cast<int>(TiresTypesSetPacks.size()))
    return 0;
  return WalletFold::Multiply(types[static_cast<size_t>(type)].TireTypeProfileData.TirePrice,
                              TiresTypesSetPacks[static_cast<size_t>(packCard)]);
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

// Opened from the HUD while driving once the tutorial chain is done, never over the station's
// screen; it covers the driving screen while it is open.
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
    if (CarTiresData* tyres = Tyres()) tyres->ApplyStoredTiresNow = true;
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
  if (equipped) own = &tyres->activeTireType;
  ShowSetPanel(TiresTypesUsageContainer, TiresTypeText.get(), TiresUsageText.get(), TiresUsageBar.get(), own);
  ShowSetPanel(TiresQuickMenu_TiresTypesUsageContainer, TiresQuickMenu_TiresTypeText.get(),
               TiresQuickMenu_TiresUsageText.get(), TiresQuickMenu_TiresUsageBar.get(), own);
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

// The car's own set of the picked type; nothing when the car never had one.
void GameplayGasStation_Master::ShowSetPanel(const Ref<GameObject>& container, Text* type, Text* usageText, Image* bar,
                                             const Active_TireTypeProfileDatabase* own) {
  SetActive(container, own != nullptr && !isPlayerCars_Stage);
  if (!own) return;
  const float usage = own->TireTypeProfile.TireUsage;
  OptionLists::ShowKey(type, "TireSet" + own->TireTypeProfile.TireType);
  if (usageText) usageText->text = Usage(usage) + " %";
  if (!bar) return;
  bar->fillAmount = usage / 100.0f;
  if (GameThemes_Master* theme = GameThemes_Master::instance.get())
    bar->color = usage <= SharedDatabaseProfiles_Master::MinimumTiresUsage ? theme->RedColor : theme->ThemeColor;
}

void GameplayGasStation_Master::SetActionButtons(bool renew, bool enabled) {
  SetActionButton(Switch_Renew_Button.get(), renew, enabled);
  SetActionButton(TiresQuickMenu_Switch_Renew_Button.get(), renew, enabled);
}

// The button is relabelled by its key and re-translated; a disabled one is dimmed.
void GameplayGasStation_Master::SetActionButton(Button* b, bool renew, bool enabled) {
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([this, renew] { renew ? GPGSM_RenewTires() : GPGSM_SwitchTires(); });
  // The quick menu's Renew also asks for its video; the renewal does not wait for it.
  if (auto* video = b->gameObject()->GetComponent<RewardedAdType_Manager>(); video && renew)
    b->onClick.AddListener([video] { video->OnClick(); });
  b->interactable = enabled;
  const std::string key = renew ? "Renew" : "Switch";
  if (auto* label = b->gameObject()->GetComponentInChildren<Text_Ref>(true)) {
    label->label = key;
    if (auto* text = label->gameObject()->GetComponent<Text>()) {
      text->text = key;
      if (GameThemes_Master* theme = GameThemes_Master::instance.get())
        text->color = enabled ? theme->WhiteColor : theme->WhiteColor_Transparent;
    }
  }
  if (auto* texts = Languages_Master::instance.get()) texts->DetectLanguageNow = true;
}

// The car drives on its own earlier set of the type, or on a new one that costs a spare set.
void GameplayGasStation_Master::GPGSM_SwitchTires() {
  // In the lesson the action button is the step that fits the new tyres.
  if (InLesson()) {
    Tutorial_ActivateGasStation_ChangeTiresPack_NewTutorial();
    return;
  }
  CarTiresData* tyres = Tyres();
  if (!tyres || !tyres->stock.Bought(NewTiresTypeIndx) || NewTiresTypeIndx == tyres->EquipedTiresTypeIndx) return;
  const std::string name = TyreStock::TypeName(NewTiresTypeIndx);
  auto& list = tyres->activeTireTypesList.Active_TireTypeProfile_List;
  auto own = std::find_if(list.begin(), list.end(), [&](const auto& set) { return set.TireTypeProfile.TireType == name; });
  const Active_TireTypeProfile_List_Database wasList = tyres->activeTireTypesList;
  const Active_TireTypeProfileDatabase wasActive = tyres->activeTireType;
  const int wasEquipped = tyres->EquipedTiresTypeIndx;
  // The worn set going off keeps its wear in the car's list.
  for (auto& set : list)
    if (set.TireTypeProfile.TireType == tyres->activeTireType.TireTypeProfile.TireType)
      set.TireTypeProfile = tyres->activeTireType.TireTypeProfile;
  const bool firstFit = own == list.end();
  if (firstFit) {
    list.emplace_back(NewTiresTypeIndx, TyreStock::NewSet(NewTiresTypeIndx));
    own = list.end() - 1;
  }
  tyres->activeTireType = *own;
  tyres->EquipedTiresTypeIndx = EquipedTiresTypeIndx = NewTiresTypeIndx;
  tyres->NewTiresTypeIndx = NewTiresTypeIndx;
  if (firstFit) {
    // A type's first fitting costs a spare set: the spare and the car's new set are kept together.
    TyreStock next = tyres->stock;
    if (!next.Take(NewTiresTypeIndx) || !tyres->KeepWithStock(next)) {
      tyres->activeTireTypesList = wasList;
      tyres->activeTireType = wasActive;
      tyres->EquipedTiresTypeIndx = EquipedTiresTypeIndx = wasEquipped;
      tyres->ApplyNewTires = tyres->ApplyActiveTiresTypesData = tyres->ApplyActiveTiresTypes_List_Data = true;
      return;
    }
  } else {
    tyres->ApplyNewTires = tyres->ApplyActiveTiresTypesData = tyres->ApplyActiveTiresTypes_List_Data = true;
  }
  tyres->ApplyNewTiresTypeNow = true;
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
  if (StationPurchase::Available(StationPurchase::Currency::Money) < TiresPrice) {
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
  const bool paid = StationPurchase::Pay(StationPurchase::Currency::Money, TiresPrice,
                                         next.Files(tyres->PurchasedFile(), tyres->PacksFile()), false);
  if (paid) tyres->stock = next;
  const auto key = paid ? Languages_Master::MessageKey::TiresPurchased : Languages_Master::MessageKey::NoCredits;
  SetActive(ui->MessageContainer, true);
  SetActive(ui->BlurBackground, true);
  if (ui->MessagesText && texts) ui->MessagesText->text = texts->GetMessage(key);
  Invoke(2.5f, [this] {
    BackToStation();
    GPGSM_OpenTiresTypesPacks_Back();
    SetNewTiresTypeData = true;
  });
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


// ---- The gas-station lesson of the map's chain.

bool GameplayGasStation_Master::InLesson() {
  auto* t = Tutorial_Master::instance.get();
  return t && t->isGasStationTutorial;
}

// Moves the lesson on when it stands at from; the chain then shows the new step.
bool GameplayGasStation_Master::LessonStep(int from, int to) {
  auto* t = Tutorial_Master::instance.get();
  if (!t || !t->isGasStationTutorial || t->GameplayTutorialsIndx != from) return false;
  t->GameplayTutorialsIndx = to;
  t->newTutorialActive = 1;
  t->GarageTutorialsIndx = 0;
  t->checkTutorialsList = true;
  return true;
}

// The button of the lesson's step leads to this screen's next step only.
void GameplayGasStation_Master::BindLessonButton(size_t step, std::function<void()> next) {
  auto* t = Tutorial_Master::instance.get();
  if (!t || t->Tutorials.size() <= step || !t->Tutorials[step].TutorialButton) return;
  if (auto* b = t->Tutorials[step].TutorialButton->GetComponent<Button>()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(next));
  }
}

void GameplayGasStation_Master::Tutorial_ActivateGasStation_ChangeTiresPack_NewTutorial() { LessonStep(4, 5); }

// Leaving the station ends the lesson: two skill points pending, the car's systems back on and a
// full tank, the next objective shown, the progress saved.
void GameplayGasStation_Master::Tutorial_ActivateGasStation_Back_NewTutorial() {
  auto* t = Tutorial_Master::instance.get();
  if (!LessonStep(7, 8)) return;
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get()) {
    profile->Rewarded_Skills_Points = WalletFold::Add(profile->Rewarded_Skills_Points, 2);
    profile->CheckNewPlayer_Data = true;
  }
  if (auto* points = PlayerPointsCollector_Master::instance.get()) {
    points->TotalSkillPoints = 0;
    points->SetEnabled(true);
  }
  if (Player) {
    if (auto* skills = Player->GetComponentInChildren<Car_Skills>(true)) skills->Enable_CarsSkills = true;
    if (Car_Gas* gas = CarGas()) gas->enableGasUsage = true;
    if (CarTiresData* tyres = Tyres()) tyres->enableTiresUsage = true;
  }
  // The station's minimap icon stops pulsing once the car is on its way.
  Invoke(kHighlightEndDelay, [] {
    if (MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get())
      if (auto* icon = minimap->FirstFixedPlaceIcon()) icon->DisableHighlighting = true;
  });
  if (t->Tutorials.size() > 8) {
    Objectives_Master::Show(t->Tutorials[8].ObjectiveMessage);
    SetActive(t->Tutorials[8].TutorialObjectToDisable_1, false);
    SetActive(t->Tutorials[8].TutorialObjectToDisable_2, false);
    SetActive(t->Tutorials[8].TutorialObjectToDisable_3, false);
  }
  SetActive(t->tutorialVisualDataContainer, false);
  t->isGasStationTutorial = false;
  t->Tutorial_SaveNow = true;
  t->checkTutorialsList = true;
}

// A skip at any step fills the tank and ends the lesson a second later.
void GameplayGasStation_Master::Skip_GasStationTutorial() {
  auto* t = Tutorial_Master::instance.get();
  if (!t || !t->isGasStationTutorial) return;
  if (Car_Gas* gas = CarGas()) {
    gas->GasTank = gas->BaseGasTank;
    gas->OnFuelFreezing = false;
    GasTank = static_cast<int>(gas->GasTank);
    CheckGasPercentageNow = true;
  }
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->BlurBackground, false);
    if (ui->DialogueSkipButton) ui->DialogueSkipButton->gameObject()->SetActive(false);
    SetActive(ui->StoryContainer, false);
    SetActive(ui->GameGuideContainer, false);
  }
  // The lesson's pages end with it, without their end events.
  if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get()) runner->CloseRange();
  t->isTutorialsStage = false;
  t->GameplayTutorialsIndx = 7;
  Invoke(1.0f, [this] { Tutorial_ActivateGasStation_Back_NewTutorial(); });
}

}  // namespace velmora
