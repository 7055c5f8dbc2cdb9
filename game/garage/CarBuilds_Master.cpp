/*
 * Runs the builds screen through request flags: button handlers and timers raise them, and the
 * steps called by Update take them down and do the work. A pressed card sets BuildIndx and loads
 * that build's tuning into BuildProfile, which the specs panel then compares. An order goes
 * through the message box; its Yes answer pays and saves first, and a later flag puts BuildProfile
 * on the car. Builds and cards are matched by index, so the card list must be gathered before the
 * cards can be filled.
 */
#include "game/garage/CarBuilds_Master.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/Car_Builds.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/garage/CarBrand_Master.h"
#include "game/garage/CarSpecs_Master.h"
#include "game/garage/GarageViews_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarBuilds_Master);

namespace {

using Key = Languages_Master::MessageKey;

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

// Gives an empty text while there is no language component.
std::string Message(Key key) { return Languages_Master::instance ? Languages_Master::instance->GetMessage(key) : std::string(); }

// The messages of a build kind: its buy question, already-equipped and purchased texts.
struct Messages {
  Key buy, equipped, purchased;
};

// Chooses by the build's view name. An unknown name returns false and leaves out untouched, so the
// caller shows an empty text or no notice.
bool MessagesOf(const std::string& viewName, Messages& out) {
  if (viewName == "Manufacturer") out = {Key::BuildsBuyManufacturerBuild, Key::BuildsEquipedManufacturerBuild, Key::BuildsPurchasedManufacturerBuild};
  else if (viewName == "Race Build") out = {Key::BuildsBuyRacingBuild, Key::BuildsEquipedRacingBuild, Key::BuildsPurchasedRacingBuild};
  else if (viewName == "Drift Build") out = {Key::BuildsBuyDriftBuild, Key::BuildsEquipedDriftBuild, Key::BuildsPurchasedDriftBuild};
  else return false;
  return true;
}

void ShowMessageText(Key key) {
  if (Shared_Ui_Master* ui = Ui(); ui && ui->MessagesText) ui->MessagesText->text = Message(key);
}

// The two view flags are written together so that exactly one of them is set.
void SetViews(bool dealer) {
  if (GarageViews_Master* views = GarageViews_Master::instance.get()) {
    views->DealerView = dealer;
    views->GarageView = !dealer;
  }
}

// Raises a request instead of translating here; it is called after a label has been given its new
// key.
void DetectLanguage() {
  if (Languages_Master* languages = Languages_Master::instance.get()) languages->DetectLanguageNow = true;
}

}  // namespace

// The first to wake also claims the inherited current, so both names lead to the same component.
void CarBuilds_Master::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

// The car is taken after three seconds and the cards are asked for one second later, because
// hiding and filling them needs the list that the Setup step gathers. If there is no car yet,
// Setup stays raised until Initialize finds one.
void CarBuilds_Master::Start() {
  Invoke(kStartSetup, [this] {
    if (PlayerCarsMaster* cars = PlayerCarsMaster::instance.get()) Player = cars->Player;
    Setup = true;
  });
  Invoke(kStartCards, [this] { DisableBuildsCards = true; });
}

// SetupSteps comes before Cards, so a card request it raises is answered in the same frame.
void CarBuilds_Master::Update() {
  SetupSteps();
  Cards();
  CardsAfterPurchase();
  Specs();
  Order();
  EquipOnCar();
}

// Looked up anew at each call, so a change of Player needs no other update here. Inactive children
// count too, and no Player gives null.
Car_Builds* CarBuilds_Master::Builds() const { return Player ? Player->GetComponentInChildren<Car_Builds>(true) : nullptr; }

// Card i stands for build i. A negative index, or one past the last card, gives null, which
// callers take as no card for that build.
ListCard* CarBuilds_Master::CardOf(int build) const {
  const size_t i = static_cast<size_t>(build);
  return build >= 0 && i < CarBuilds.size() ? CarBuilds[i].get() : nullptr;
}

void CarBuilds_Master::SetupSteps() {
  Shared_Ui_Master* ui = Ui();
  // The request stays up until both the car and the shared screens are there.
  if (Setup && Player && ui) {
    Setup = false;
    if (auto* buy = BuildsBuy_Button ? BuildsBuy_Button->GetComponentInChildren<Button>(true) : nullptr) {
      // Old listeners go first; otherwise a second setup would make one press place two orders.
      buy->onClick.RemoveAllListeners();
      buy->onClick.AddListener([this] { CarBuilds_Buy_NewCarBuild(); });
    }
    CarBuilds.clear();
    if (ui->CarBuilds_Menu)
      for (ListCard* card : ui->CarBuilds_Menu->GetComponentsInChildren<ListCard>(true)) CarBuilds.emplace_back(card);
  }
  // Takes the garage's present car again and, if there is one, has the cards filled anew for it.
  if (Initialize) {
    Initialize = false;
    if (PlayerCarsMaster* cars = PlayerCarsMaster::instance.get()) Player = cars->Player;
    if (Player) DisableBuildsCards = true;
  }
  // Waits for a gathered list. All cards are switched off first, because Cards turns on just those
  // with a build: with six cards and four builds, cards 4 and 5 stay hidden.
  if (DisableBuildsCards && !CarBuilds.empty()) {
    DisableBuildsCards = false;
    for (const Ref<ListCard>& card : CarBuilds)
      if (card) card->gameObject()->SetActive(false);
    SetupCarBuildsNow = true;
  }
}

void CarBuilds_Master::Cards() {
  if (!SetupCarBuildsNow || !Player) return;
  SetupCarBuildsNow = false;
  Car_Builds* builds = Builds();
  // The request is already down here, so a car without builds leaves the cards hidden until they
  // are asked for again.
  if (!builds) return;
  for (size_t i = 0; i < builds->Builds.size(); ++i) {
    ListCard* card = CardOf(static_cast<int>(i));
    if (!card) continue;
    GameObject* o = card->gameObject();
    o->SetActive(true);
    card->indx = static_cast<int>(i);
    if (auto* button = o->GetComponent<Button>()) {
      button->onClick.RemoveAllListeners();
      Ref<GameObject> self(o);
      // The pressed card is stored before the call, because CarBuilds_Get_NewCarBuild finds its
      // card and build through activeButton.
      button->onClick.AddListener([this, self] {
        activeButton = self;
        CarBuilds_Get_NewCarBuild();
      });
    }
    if (ButtonSwitcher* s = cards::SwitcherOf(o)) s->isCardSelection = true;
    cards::SetKey(cards::PartOf<Card_TextData_Ref>(card), "Build_" + builds->Builds[i].BuildName);
    const int b = static_cast<int>(i);
    // The equipped build becomes the starting selection. OldButton and activeButton both point at
    // its card, so pressing it first counts as no change.
    if (builds->Owned(b) && b == builds->ActiveBuild) {
      BuildIndx = b;
      cards::Select(o);
      OldButton = activeButton = o;
      ShowBuild(b);
      BuyButtonLabel("Equiped", true);
      // Build 0 loads no tuning at setup; choosing its card later does, through
      // CarBuilds_Get_NewCarBuild.
      if (b != 0) LoadSelected();
      DetectLanguage();
    } else {
      if (ButtonSwitcher* s = cards::SwitcherOf(o)) s->OptionManualDisable = true;
    }
  }
  MarkCards();
}

// Repaints the marks alone: the listeners, card indices and selection made by Cards stay valid
// after a purchase.
void CarBuilds_Master::CardsAfterPurchase() {
  if (!ReSetupCarBuildsNow) return;
  ReSetupCarBuildsNow = false;
  MarkCards();
}

// The equipped build's status and "Equiped", "Owned" on the others owned, the price on the rest.
void CarBuilds_Master::MarkCards() {
  Car_Builds* builds = Builds();
  if (!builds) return;
  for (size_t i = 0; i < builds->Builds.size(); ++i) {
    ListCard* card = CardOf(static_cast<int>(i));
    if (!card) continue;
    const int b = static_cast<int>(i);
    auto* status = cards::PartOf<Card_Status_Ref>(card);
    auto* state = cards::PartOf<Card_UserData_Ref>(card);
    auto* price = cards::PartOf<Card_Price_Ref>(card);
    // With builds 0 and 1 owned and 1 active, card 0 reads Owned, card 1 reads Equiped with its
    // status on, and card 2 shows its price.
    if (builds->Owned(b)) {
      if (status) status->gameObject()->SetActive(b == builds->ActiveBuild);
      cards::SetKey(state, b == builds->ActiveBuild ? "Equiped" : "Owned");
      if (price) price->gameObject()->SetActive(false);
      if (b == builds->ActiveBuild) {
        BuyButtonLabel("Equiped", true);
        DetectLanguage();
      }
    } else {
      if (status) status->gameObject()->SetActive(false);
      if (state) state->gameObject()->SetActive(false);
      cards::SetText(price, std::to_string(builds->Builds[i].BuildPrice));
    }
  }
}

// The label's key is made from the build's name, while BuildInfo is a key itself. An index outside
// the list leaves both texts as they were.
void CarBuilds_Master::ShowBuild(int build) {
  Car_Builds* builds = Builds();
  if (!builds || !OptionLists::Inside(build, static_cast<int>(builds->Builds.size()))) return;
  const Car_Builds::BuildProfile& b = builds->Builds[static_cast<size_t>(build)];
  OptionLists::ShowKey(BuildLabelText, "Build_" + b.BuildName);
  OptionLists::ShowKey(BuildInfoText, b.BuildInfo);
}

// The new tuning object is loaded before the old one is destroyed, so a failed load returns with
// the old one still in place.
void CarBuilds_Master::LoadSelected() {
  Car_Builds* builds = Builds();
  Car_Profile* profile = Player ? Player->GetComponent<Car_Profile>() : nullptr;
  if (!builds || !profile || !OptionLists::Inside(BuildIndx, static_cast<int>(builds->Builds.size()))) return;
  GameObject* loaded = Car_Builds::LoadBuild(*profile, builds->Builds[static_cast<size_t>(BuildIndx)]);
  if (!loaded) return;
  if (BuildProfile) Destroy(BuildProfile.get());
  BuildProfile = loaded;
}

// The tutorial has its own buy button, so both get the same label and icon. Blank is passed for an
// owned build, where there is nothing to pay.
void CarBuilds_Master::BuyButtonLabel(const char* key, bool blank) {
  const Shared_Ui_Master* ui = Ui();
  for (const Ref<GameObject>& b : {BuildsBuy_Button, Tutorial_BuyButton}) {
    if (!b) continue;
    if (auto* label = b->GetComponentInChildren<Text>(true)) OptionLists::ShowKey(Ref<Text>(label), key);
    if (auto* icon = b->GetComponent<Image>(); icon && ui) icon->sprite = blank ? ui->Blank_ButtonSprite : ui->Buy_ButtonSprite;
  }
}

void CarBuilds_Master::CarBuilds_CarBuildMenu() {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  SetActive(ui->CustomizationsMenu, false);
  SetActive(ui->CarBuilds_Menu, true);
  // Quitting shrinks the menu to nothing, and its timer gives up if the screen is open again by
  // then, so opening must restore the scale itself.
  if (ui->CarBuilds_Menu) ui->CarBuilds_Menu->transform()->SetLocalScale(glm::vec3(1.0f));
  ui->ActiveMenu = ui->CarBuilds_Menu;
  SetViews(true);
  if (Tutorial_Master* t = Tutorial_Master::instance.get()) {
    // Tested for exactly step 5, so opening the screen again later does not move the tutorial a
    // second time.
    if (t->isCarBuildsUpgradeTutorial && t->GarageTutorialsIndx == 5) {
      t->GarageTutorialsIndx = 6;
      t->newTutorialActive = 1;
      t->checkTutorialsList = true;
    }
    if (t->isTutorialsCompleted_Indx == 1) {
      SetActive(ui->StoryContainer, false);
      SetActive(ui->GameGuideContainer, false);
    }
  }
  // Specs drops a request made while the stage is off, so both are set here before its next run.
  CarBuildsStage = true;
  GetCarSpecsNow = true;
}

// The request is taken down before the checks, so one that arrives after the screen was closed,
// such as the delayed one of a last card press, is dropped and does not bring the panel back.
void CarBuilds_Master::Specs() {
  if (!GetCarSpecsNow) return;
  GetCarSpecsNow = false;
  Car_Profile* profile = Player ? Player->GetComponent<Car_Profile>() : nullptr;
  if (!CarBuildsStage || !profile) return;
  if (CarBrand_Master* brand = CarBrand_Master::instance.get()) {
    brand->CurrentCarBrand = profile->CarBrand;
    brand->GetCarDealer_Brand_Now = true;
  }
  if (Shared_Ui_Master* ui = Ui()) OptionLists::ShowPlain(ui->CarBrandNameText, profile->CarDealerName);
  CarSpecs_Master::Show(Player.get());
  // CarBrand_Master finds the logo in its own Update, so the sprite is read a moment later. The
  // instances are looked up again because they may have changed by then.
  Invoke(kBrandDelay, [] {
    Shared_Ui_Master* ui = Ui();
    CarBrand_Master* brand = CarBrand_Master::instance.get();
    if (ui && ui->CarBrand && brand) ui->CarBrand->sprite = brand->Active_CarDealer_Brand;
  });
}

void CarBuilds_Master::CarBuilds_Get_NewCarBuild() {
  GameObject* picked = activeButton.get();
  ListCard* card = picked ? picked->GetComponentInParent<ListCard>() : nullptr;
  Car_Builds* builds = Builds();
  if (!card || !builds) return;
  // Pressing the card that is already selected skips all this, so its tuning is not loaded twice;
  // the tutorial step below still runs.
  if (OldButton && OldButton != activeButton) {
    if (ButtonSwitcher* s = cards::SwitcherOf(OldButton.get())) s->OptionManualDisable = true;
    BuildIndx = card->indx;
    cards::Select(picked);
    // An owned build reads Equiped or Apply and the rest offer a purchase, matching the cases that
    // Order decides between.
    if (builds->Owned(BuildIndx)) BuyButtonLabel(BuildIndx == builds->ActiveBuild ? "Equiped" : "Apply", true);
    else BuyButtonLabel("BuyButton", false);
    DetectLanguage();
    ShowBuild(BuildIndx);
    // BuildProfile has to be loaded before it is handed to the specs panel below.
    LoadSelected();
    if (CarSpecs_Master* specs = CarSpecs_Master::instance.get(); specs && BuildProfile) {
      specs->CurrentSelectedBuild = BuildProfile;
      specs->Compute_MechanicalData = true;
    }
    // The timer keeps this press's card, so another press within the delay does not change what it
    // stores.
    Ref<GameObject> newOld = activeButton;
    Invoke(kSettle, [this, newOld] { OldButton = newOld; });
    Invoke(kSpecsDelay, [this] { GetCarSpecsNow = true; });
  }
  if (Tutorial_Master* t = Tutorial_Master::instance.get(); t && t->isCarBuildsUpgradeTutorial && t->GarageTutorialsIndx == 6) {
    t->GarageTutorialsIndx = 7;
    t->newTutorialActive = 1;
    SetActive(BackButton, true);
    t->checkTutorialsList = true;
  }
}

// The first flag is taken down by Order at once. The second lasts until the order is settled, and
// CloseTimedMessage leaves the specs panel alone while it is up.
void CarBuilds_Master::CarBuilds_Buy_NewCarBuild() {
  Check_Order_CarBuild = true;
  isCheck_Order_CarBuildStage = true;
}

void CarBuilds_Master::Order() {
  Shared_Ui_Master* ui = Ui();
  Car_Builds* builds = Builds();
  if (!Check_Order_CarBuild) return;
  Check_Order_CarBuild = false;
  // A missing part ends the order before any menu is hidden.
  if (!ui || !builds || !OptionLists::Inside(BuildIndx, static_cast<int>(builds->Builds.size()))) return;
  const Car_Builds::BuildProfile& build = builds->Builds[static_cast<size_t>(BuildIndx)];
  Messages keys{};
  const bool known = MessagesOf(build.BuildViewName, keys);
  SetActive(ui->HomeHeaderMenu, false);
  SetActive(ui->CarBuilds_Menu, false);
  CarSpecs_Master::Hide();
  // Three outcomes: the equipped build gives a notice, an owned or affordable one gives a
  // question, and the rest get the credits message. Ownership is tested before the wallet, so an
  // owned build priced 5000 can be put on with no money at all.
  if (builds->Owned(BuildIndx) && BuildIndx == builds->ActiveBuild) {
    ui->ShowNotice(known ? Message(keys.equipped) : std::string());
    // The order ends with the notice: the panel comes back with the screen.
    Invoke(kMessageClose, [this] {
      // Cleared first, because CloseTimedMessage returns before the specs panel while it is set.
      isCheck_Order_CarBuildStage = false;
      CloseTimedMessage();
    });
  } else if (builds->Owned(BuildIndx) || Wallet::Available(Wallet::Currency::Money) >= build.BuildPrice) {
    ui->ShowMessage(
        Shared_Ui_Master::MessageButtons::Yes_No, known ? Message(keys.buy) : std::string(),
        [this] { CarBuild_PurchaseCarBuild_Yes_Action(); }, [this] { CarBuild_PurchaseCarBuild_No_Action(); });
  } else {
    ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, Message(Key::NoCredits),
                    [this] { CarBuild_PurchaseCarBuild_Okay_Action(); });
  }
}

// The price (nothing for an owned build) and the car's new builds are written in one step; a
// purchase that can't be saved buys nothing and leaves the car as it was.
void CarBuilds_Master::CarBuild_PurchaseCarBuild_Yes_Action() {
  Shared_Ui_Master* ui = Ui();
  Car_Builds* builds = Builds();
  auto* record = Player ? Player->GetComponentInChildren<Car_Customizations_Database>(true) : nullptr;
  // Checked again because the car or its builds may have changed while the question was open.
  if (!builds || !record || !OptionLists::Inside(BuildIndx, static_cast<int>(builds->Builds.size()))) {
    BackToScreen();
    return;
  }
  const Car_Builds::BuildProfile& build = builds->Builds[static_cast<size_t>(BuildIndx)];
  const int price = builds->Owned(BuildIndx) ? 0 : build.BuildPrice;
  std::vector<int> owned = builds->BuildsPurchased;
  // A saved list shorter than the car's builds is filled with zeros: {1} with four builds becomes
  // {1, 0, 0, 0}, and buying build 2 makes it {1, 0, 1, 0}.
  owned.resize(builds->Builds.size(), 0);
  owned[static_cast<size_t>(BuildIndx)] = 1;
  // The record must hold the new builds before FileEntry is asked for what to write. This copy
  // puts it back if there is no entry or the payment fails.
  const CarBuilds_Database before = record->Record().carBuilds_Database;
  record->Record().carBuilds_Database = CarBuilds_Database(owned, BuildIndx);
  const std::optional<SaveJournal::Entry> file = record->FileEntry();
  if (!file || !Wallet::Pay(Wallet::Currency::Money, price, {*file})) {
    record->Record().carBuilds_Database = before;
    Log::Error("builds: the ", build.BuildName, " build of ", builds->CarName, " could not be saved; nothing was bought");
    BackToScreen();
    return;
  }
  // The index is set before the flag that asks the car's builds to use it.
  builds->NewBuildIndx = BuildIndx;
  builds->Apply_NewBuild = true;
  Messages keys{};
  if (ui && MessagesOf(build.BuildViewName, keys)) ui->ShowNotice(Message(keys.purchased));
  if (auto* stock = Player->GetComponent<NewStockPerformanceData>()) stock->Reset_Right_Left_WheelsComponents_Now = true;
  BuyButtonLabel("Equiped", true);
  DetectLanguage();
  // After 0.1 s the order is over and the tuning goes on, after 1.5 s the audio settings are
  // fetched, and after 2 s the notice closes and the cards are marked again. The first must
  // precede the last, or CloseTimedMessage would skip the specs panel.
  Invoke(kSettle, [this] {
    isCheck_Order_CarBuildStage = false;
    Setup_NewCarBuild_Now = true;
  });
  Invoke(kAudioDelay, [] {
    if (Settings_Master* settings = Settings_Master::instance.get()) settings->Fetch_AudioSettings = true;
  });
  Invoke(kMessageClose, [this] {
    CloseTimedMessage();
    ReSetupCarBuildsNow = true;
  });
}

// The request waits for a car but is dropped when there is no loaded tuning or valid build. A
// failure here is logged and does not undo the purchase, which is already saved.
void CarBuilds_Master::EquipOnCar() {
  if (!Setup_NewCarBuild_Now || !Player) return;
  Setup_NewCarBuild_Now = false;
  Car_Builds* builds = Builds();
  if (!builds || !BuildProfile || !OptionLists::Inside(BuildIndx, static_cast<int>(builds->Builds.size()))) return;
  if (!Car_Builds::Equip(*Player, *BuildProfile, builds->Builds[static_cast<size_t>(BuildIndx)].BuildName))
    Log::Error("builds: the selected build could not be put on ", builds->CarName);
}

void CarBuilds_Master::CloseTimedMessage() {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->HomeHeaderMenu, true);
    SetActive(ui->CarBuilds_Menu, true);
    ui->CloseMessage();
  }
  // During an order the menus return but the specs panel does not.
  if (isCheck_Order_CarBuildStage) return;
  if (CarSpecs_Master* specs = CarSpecs_Master::instance.get()) {
    specs->CurrentSelectedBuild = BuildProfile;
    specs->Compute_MechanicalData = true;
  }
  CarSpecs_Master::Show(nullptr);
}

// Used for a declined, unaffordable or failed order. Unlike CloseTimedMessage it refreshes the
// panel even while the order flag is up, and clears the flag itself.
void CarBuilds_Master::BackToScreen() {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->CarBuilds_Menu, true);
    SetActive(ui->HomeHeaderMenu, true);
    ui->CloseMessage();
  }
  if (CarSpecs_Master* specs = CarSpecs_Master::instance.get()) {
    specs->CurrentSelectedBuild = BuildProfile;
    specs->Compute_MechanicalData = true;
  }
  CarSpecs_Master::Show(nullptr);
  isCheck_Order_CarBuildStage = false;
}

void CarBuilds_Master::CarBuild_PurchaseCarBuild_No_Action() { BackToScreen(); }

void CarBuilds_Master::CarBuild_PurchaseCarBuild_Okay_Action() { BackToScreen(); }

void CarBuilds_Master::CarBuilds_CarBuildQuit() {
  Shared_Ui_Master* ui = Ui();
  // Taken down first, since the timer below and Specs both read it to tell whether the screen is
  // open.
  CarBuildsStage = false;
  // A build that was merely looked at is dropped, and the selection goes back to the equipped one.
  if (Car_Builds* builds = Builds()) BuildIndx = builds->ActiveBuild;
  if (ListCard* equipped = CardOf(BuildIndx)) {
    cards::Select(equipped->gameObject());
    // When the equipped card was already the selected one, it must not be told to lose the
    // selection it has just been given.
    if (ButtonSwitcher* s = cards::SwitcherOf(OldButton.get()); s && OldButton.get() != equipped->gameObject())
      s->OptionManualDisable = true;
    OldButton = activeButton = equipped->gameObject();
  }
  Tutorial_Master* t = Tutorial_Master::instance.get();
  if (t && t->isCarBuildsUpgradeTutorial) TutorialBack();
  else if (ui) SetActive(ui->CustomizationsMenu, true);
  if (ui && ui->CarBuilds_Menu) {
    // Shrunk out of sight at once, put away unless opened again meanwhile.
    ui->CarBuilds_Menu->transform()->SetLocalScale(glm::vec3(0.0f));
    Invoke(kQuitShrink, [this] {
      Shared_Ui_Master* shown = Ui();
      // Opened again within the half second, the menu must stay visible, so the timer leaves it
      // alone.
      if (!shown || CarBuildsStage || !shown->CarBuilds_Menu) return;
      SetActive(shown->CarBuilds_Menu, false);
      shown->CarBuilds_Menu->transform()->SetLocalScale(glm::vec3(1.0f));
    });
    SetActive(ui->CarSpecsContainer, false);
    ui->ActiveMenu = ui->CustomizationsMenu;
  }
  SetViews(false);
  SetActive(BuildInfoContainer, true);
  CarSpecs_Master::Hide();
}

// Leaves the tutorial on the way out: its panels are put away, the buttons it may have held back
// return, and one closing story page is asked for.
void CarBuilds_Master::TutorialBack() {
  Tutorial_Master* t = Tutorial_Master::instance.get();
  Shared_Ui_Master* ui = Ui();
  if (!t) return;
  // Entry 7 is the step that choosing a card leads to; the size is checked because the list may be
  // shorter.
  if (t->Tutorials.size() > 7) SetActive(t->Tutorials[7].TutorialObjectToHighlight, false);
  SetActive(t->tutorialVisualDataContainer, false);
  SetActive(t->tutorialSkillsVisualDataContainer, false);
  SetActive(t->tutorialSettingsDataContainer, false);
  SetActive(BackButton, true);
  SetActive(BuildsBuy_Button, true);
  if (StoryDialogues_Master* story = StoryDialogues_Master::instance.get()) {
    // Start, end and current are the same page, so the request covers a single one.
    story->StoryDialogueIndx = story->StoryDialogues_StartIndx = story->StoryDialogues_EndIndx = 5;
    story->activateStoryDialogueNow = true;
  }
  if (GarageViews_Master* views = GarageViews_Master::instance.get()) views->SetOrbit(false);
  if (ui && ui->NoButton) {
    ui->NoButton->interactable = true;
    if (auto* label = ui->NoButton->gameObject()->GetComponentInChildren<Text>(true); label && GameThemes_Master::instance)
      label->color = GameThemes_Master::instance->WhiteColor;
  }
  // The tutorials are marked complete one second later. Until then isCarBuildsUpgradeTutorial
  // stays true, so code that tests it still sees the tutorial running.
  Invoke(1.0f, [] {
    Tutorial_Master* done = Tutorial_Master::instance.get();
    if (!done) return;
    done->Tutorial_SaveNow = true;
    done->isCarBuildsUpgradeTutorial = false;
    done->CompleteTutorials = true;
    done->isTutorialsCompleted_Indx = 1;
    done->newTutorialActive = 0;
    done->GarageTutorialsIndx = -1;
    done->GameplayTutorialsIndx = -1;
  });
}

}  // namespace velmora
