/*
 * Runs the station screen mostly from request flags: button handlers and delayed calls raise them,
 * and Update serves them in a fixed order. Setup binds the car and collects the cards, which are
 * wired only if their lists match the tables. Entering swaps the driving HUD for the screen and
 * freezes the car's fuel; leaving undoes both. A fuel purchase goes from the picked index through
 * FuelSale and Wallet to the car's tank, then to the gauges. A low tank brings in the refill card,
 * whose rewarded video fills the tank without payment.
 */
#include "game/world/station/GameplayGasStation_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Codecs.h"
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
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/texts/Text_Ref.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/Wallet.h"
#include "game/world/markers/Markers.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/FuelSale.h"
#include "game/world/station/StationCards.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"

namespace velmora {

using namespace station;

VELMORA_COMPONENT(GameplayGasStation_Master);

namespace {

// The values index GasStationViewTabs and the container array in FollowSelectedTab, so the tab
// buttons in the scene must stand in this order.
enum Tab { kTyreTypes = 0, kFuel = 1, kPlayerCars = 2 };

void Paint(const Ref<Image>& i, const Color& c) {
  if (i) i->color = c;
}

// The station's zone stops noticing the car while its screen is open.
void SetZoneColliders(bool on) {
  if (Engine* e = Engine::current())
    for (GasStation_Ref* zone : e->FindAll<GasStation_Ref>(true))
      for (BoxCollider* box : zone->gameObject()->GetComponents<BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

// Either sign is enough: the completed mark at 1 or the gameplay tutorial index at 8. Without a
// tutorial master the answer is false.
bool GameplayGasStation_Master::ChainCompleted() {
  auto* t = Tutorial_Master::instance.get();
  return t && (t->isTutorialsCompleted_Indx == 1 || t->GameplayTutorialsIndx == 8);
}

void GameplayGasStation_Master::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

// Setup goes first so that the fuel steps find the car. The rewarded refill comes after the fuel
// step, so the gauge flags it raises are served on the next frame.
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

// Searches the bound car at each call and keeps no pointer, so after a car change the result
// follows Player. Null without a car or without the part, so callers must check.
CarTiresData* GameplayGasStation_Master::Tyres() const {
  return Player ? Player->GetComponentInChildren<CarTiresData>(true) : nullptr;
}

Car_Gas* GameplayGasStation_Master::CarGas() const {
  return Player ? Player->GetComponentInChildren<Car_Gas>(true) : nullptr;
}

// Waits for the map's car, then collects the cards and wires them 0.1 s later; a car change
// runs it again 3 s after.
void GameplayGasStation_Master::GPGSM_Setup() {
  // While the car is absent the early return leaves Setup raised, so this is tried again each
  // frame. A pending car change waits behind it.
  if (Setup) {
    Gameplay_Master* driver = Gameplay_Master::instance.get();
    if (!driver || !driver->Player) return;
    Player = driver->Player;
    if (auto* ui = Shared_Ui_Master::instance.get()) ui->ActiveMenu = ui->GasStationContainer;
    // Clearing first matters because setup runs again after a car change: cards appended to the
    // old ones would double the lists and fail the count check. A missing container leaves its
    // list empty.
    auto Collect = [](const Ref<GameObject>& from, std::vector<Ref<ListCard>>& into) {
      into.clear();
      if (from)
        for (ListCard* c : from->GetComponentsInChildren<ListCard>(true)) into.emplace_back(c);
    };
    Collect(GasContainer, GasBoxes);
    Collect(TiresTypesContainer, TiresTypesBoxes);
    Collect(TiresTypesPacksContainer, TiresTypesPacksBoxes);
    Collect(TiresQuickMenu_TiresTypesContainer, TiresQuickMenu_TiresTypesBoxes);
    // The lists must be filled before this check. A refusal skips the wiring here and also makes
    // GPGSM_GasStationGo return at once.
    cardsRefused_ = !CardListsMatchTables();
    if (!cardsRefused_) Invoke(0.1f, [this] { ResetPurchased_Imported_IconsNow = true; });
    Setup = false;
  }
  if (Setup_OnPlayerCarChanged) {
    Invoke(3.0f, [this] { Setup = true; });
    Setup_OnPlayerCarChanged = false;
  }
}

// Serves two delayed requests: the wiring setup asks for, and the check of the selected tab.
// ShowTab asks for that check, which comes 0.5 s later and leaves the buttons time to change their
// selection.
void GameplayGasStation_Master::GPGSM_ResetPurchased_Imported_Icons() {
  if (ResetPurchased_Imported_IconsNow) {
    WireCards();
    WireTyreCards();
    // A rerun while the cars tab is up keeps that tab's stage; otherwise the tyre stage is the
    // starting one.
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
  // Without a quick menu its rule borrows the tyre card count. It then holds exactly when the
  // second rule holds, so a missing menu alone doesn't close the station.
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
      // Setup can wire the same cards again. Without removing the old listeners, one press would
      // call the pick once per wiring.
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
    // One raised flag means gold or video, none means money. With both raised no branch fits, so
    // the card keeps the price and currency it had and gets only its name.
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

// Starts a fresh selection at the first card. PickCard refuses every pick while the old button is
// empty, so this must run before fuel cards can be picked.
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
  // Rejects a button outside a card, a list with no earlier selection and a press on the card
  // already picked; the index and the looks then stay as they were.
  if (!card || !old || active == old) return false;
  if (auto* s = SwitcherOf(old.get())) s->OptionManualDisable = true;
  index = card->indx;
  Select(active.get());
  // The picked card becomes the one to unselect at the next pick once its look has settled.
  Ref<GameObject> picked = active;
  // The reference is used 0.1 s after this method returns, so old must be a member that outlives
  // the call, not a caller's local. The button is copied because active may change meanwhile.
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
  // These tests come before the first change, so a call while the screen is open, or after a card
  // mismatch, leaves the HUD and the zone alone.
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
  // A tab still active from before is told to switch off, and the first tab is selected 0.075 s
  // later. When no tab was active there is nothing to switch off, so the selection is made at
  // once.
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
  // Longer than the 0.075 s above, so the check runs after the first tab was selected and can open
  // it through its own handler.
  Invoke(0.25f, [this] { CheckFoucsedSelectionNow = true; });
  // The fuel and nitrous flags stay up while the screen is open. GPGSM_GasStationBack has to lower
  // both, or they would still be raised while driving.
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
  // ShowTab has just raised the tyre stage, so the stage flags must be cleared after it, not
  // before.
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
  // Closed on every tab change, the tyre tab included, so an open pack list doesn't carry over.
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
  // A car without tyre data leaves the last known type. The new pick starts equal to the equipped
  // type, so opening the tab changes no choice by itself.
  if (CarTiresData* tyres = Tyres()) EquipedTiresTypeIndx = tyres->EquipedTiresTypeIndx;
  NewTiresTypeIndx = EquipedTiresTypeIndx;
  NewGasIndx = 0;
  SetNewTiresTypeData = true;
}

void GameplayGasStation_Master::GPGSM_OpenGas() {
  // In the lesson the tab opens only when its step is accepted. Refusing before ShowTab leaves the
  // current tab in place.
  if (InLesson() && !LessonStep(5, 6)) return;
  ShowTab(kFuel);
  ActiveGasStationContainer = GasContainer;
  // The marks and the index are reset together, so the card shown as picked is also the row
  // FillGas would sell.
  MarkGasCards();
  NewGasIndx = 0;
  SetupGasNow = true;
}

void GameplayGasStation_Master::GPGSM_OpenCars() {
  ShowTab(kPlayerCars);
  ActiveGasStationContainer = PlayerCarsContainer;
  if (auto* cars = Gameplay_PlayerCars_Master::instance.get()) cars->ShowListIn(PlayerCarsContainer.get());
  NewGasIndx = 0;
}

// A tab button that became selected without its action (moved onto by pad or keys) still
// opens its tab.
void GameplayGasStation_Master::FollowSelectedTab() {
  const Ref<GameObject> containers[] = {TiresTypesContainer, GasContainer, PlayerCarsContainer};
  // The bound of 3 matches the container array, however many tab buttons there are. A tab whose
  // container is already active is passed over, so an ordinary press doesn't open it twice.
  for (int tab = 0; tab < static_cast<int>(GasStationViewTabs.size()) && tab < 3; ++tab) {
    ButtonSwitcher* s = GasStationViewTabs[tab] ? SwitcherOf(GasStationViewTabs[tab]->gameObject()) : nullptr;
    if (!s || !s->isOptionSelected || ActiveGasStationContainer == containers[tab]) continue;
    if (tab == kTyreTypes) GPGSM_OpenTiresTypes();
    else if (tab == kFuel) GPGSM_OpenGas();
    else GPGSM_OpenCars();
  }
  CheckFoucsedSelectionNow = false;
}

// The purchase comes last, so the panel and gauge flags it raises are handled on the next frame.
// The refill card is looked at every frame because it has to follow its slide.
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
  // A full gauge is kGaugeFill of the image, not all of it: a tank at half of kGaugeLitres gives
  // 0.5 * kGaugeFill.
  if (GasBarMask) GasBarMask->fillAmount = static_cast<float>(GasTank) / kGaugeLitres * kGaugeFill;
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (GasTank > kWarningLitres) {
    if (isGasWarningActiveIndx == 1) {
      isGasWarningActive = false;
      isGasWarningActiveIndx = 0;
      redAlertTimer = whiteAlertTimer = 0.0f;
    }
    // A card still sliding in doesn't count as open; RefillCardReady closes that one when it
    // arrives.
    if (isRefillCardOpen()) CloseRefillCard();
    if (theme) {
      Paint(GasIcon, theme->ThemeColor);
      Paint(GasUsageBar, theme->ThemeColor);
      Paint(GasBar, theme->ThemeColor);
    }
  } else {
    // The index latches the warning, so the card slides in once per low spell and not at every
    // check. A level equal to kWarningLitres is already low; only a higher one releases the latch.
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
    // Red holds the white timer at 0, then white counts; once both are full, only red is reset and
    // the cycle restarts. At 0.1 s a frame each colour takes four frames, since 0.3 is still below
    // 0.35.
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
  // The opposite request is dropped before the new one is made, so a card on its way out is not
  // asked to move both ways.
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
  // Putting the card away also needs both request flags down: a card just asked to slide in can
  // still be marked closed and would vanish before it moved.
  Card_Animator_Ref* card = RefillCard();
  // Fully out: put away, so the invisible card catches no presses.
  if (card && card->isClosed && !card->DisableThisAnimatorNow && !card->ActivateThisAnimatorNow)
    SetActive(Quick_Gas_Refill_Container, false);
  if (!Enable_GasQuick_Refill_Animator) return;
  // Not fully in yet: the flag stays raised and the test is repeated on the next frame.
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
    // The sale waits for GPGSM_Gas_Setup, so several presses within one frame make one purchase.
    FillGasNow = true;
    return;
  }
  if (LessonStep(6, 7)) BindLessonButton(7, [this] { Tutorial_ActivateGasStation_Back_NewTutorial(); });
}

// The litres that fit are paid for and saved with the wallet in one step.
void GameplayGasStation_Master::FillGas() {
  Car_Gas* gas = CarGas();
  const auto& packs = SharedDatabaseProfiles_Master::gasProfiles();
  // No fuel part, a picked row outside the table or a full tank ends the purchase before any
  // payment.
  if (!gas || NewGasIndx < 0 || NewGasIndx >= static_cast<int>(packs.size()) || gas->BaseGasTank <= GasTank) return;
  // Uses the car's exact level, not the whole-litre copy: 12.6 of 60 litres with a 20-litre cash
  // pack sells 20 and gives 32.6, which GasTank keeps as 32.
  const FuelSale sale = FuelSale::For(packs[NewGasIndx], gas->GasTank, gas->BaseGasTank);
  if (sale.kind == FuelSale::Kind::Video) Log::Info("the video fuel pack is the refill card's");
  if (sale.kind != FuelSale::Kind::Cash && sale.kind != FuelSale::Kind::Golds) return;
  const bool cash = sale.kind == FuelSale::Kind::Cash;
  // The cap keeps float rounding from lifting the level above a full tank.
  const float tank = std::fmin(gas->GasTank + sale.litres, gas->BaseGasTank);
  const auto currency = cash ? Wallet::Currency::Money : Wallet::Currency::Golds;
  // The new level is written with the payment and the car's tank changes only afterwards, so a
  // failed payment leaves the car and its gauges as they were.
  if (!Wallet::Pay(currency, sale.price, {{gas->GasFilePath(), reflect::WriteText(GasDatabase(tank))}})) {
    // A payment can fail with enough in the wallet; the notice is shown only when the balance is
    // below the price.
    if (Wallet::Available(currency) < sale.price) {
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
  // Kept for the delayed call, which brings the screen back only while the station is still
  // entered. Leaving within the 3 s therefore doesn't reopen it.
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
  // Earlier results go first; otherwise a video already watched for this placement would complete
  // the new refill at once.
  ads->ClearResultsOf(kRefillPlacement);
  FillGasNow_ByRewardedAdNow = true;
  ads->Confirm_RewardedAdRequest = true;
}

void GameplayGasStation_Master::GPGSM_Refill_Gas_By_RewardedAd() {
  auto* ads = Rewarded_Ads_Master::instance.get();
  if (!FillGasNow_ByRewardedAdNow || !ads || !ads->RewardedAndClosedFor(kRefillPlacement)) return;
  Car_Gas* gas = CarGas();
  // Without a car the result is not cleared and the refill stays armed, so the reward waits for
  // the next frame that has one.
  if (!gas) return;
  CloseRefillCard();
  gas->GasTank = gas->BaseGasTank;
  GasTank = static_cast<int>(gas->GasTank);
  gas->ApplyGasTank = true;
  SetupGasNow = true;
  // Makes the next check read the new level, which ends the warning and its blinking once the tank
  // is above the limit.
  CheckGasPercentageNow = true;
  // Clearing the result and disarming together make one video good for one refill.
  ads->ClearResultsOf(kRefillPlacement);
  FillGasNow_ByRewardedAdNow = false;
}

}  // namespace velmora
