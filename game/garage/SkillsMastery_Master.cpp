/*
 * Runs the screen where a car's skills are shown as cards and bought with skill points, in the
 * garage and in the map's pause. Opening it raises flags; Update then finds the car and its cards,
 * hides them all and lays out those it needs. Picking a card sets NewSkillSelectionIndx, which the
 * buy button, the description and the purchase share. Buying raises a message request, and the
 * answer Yes pays, saves and asks for a refresh of the cards. During the skills tutorial the same
 * methods also move its steps from 2 to 4.
 */
#include "game/garage/SkillsMastery_Master.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/session/MapSession.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/texts/Text_Ref.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/shell/ui/cards/Card_FrameBar_Ref.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/shell/ui/AmountText.h"

namespace velmora {

VELMORA_COMPONENT(SkillsMastery_Master);

namespace {

using cards::PartOf;

// Indexed by the value of both StaticSkillsTypeAfter and StaticSkillsTypeBefore, so the order has
// to match the two enums.
constexpr const char* kWordKeys[] = {"", "SkillWord_Mastery", "SkillWord_Rewards", "SkillWord_Extra",
                                     "SkillWord_Multiplier"};
constexpr const char* kNameKeys[] = {"SkillName_Drift",    "SkillName_Airborne", "SkillName_CloseCalls",
                                     "SkillName_Wreckage", "SkillName_TopSpeed", "SkillName_HighSpeed",
                                     "SkillName_Credits",  "SkillName_XP",       "SkillName_LocationPoints",
                                     "SkillName_NewPointsMultiplier"};
// Indexed by the skill's kind. These names are more than wording: LayoutCards finds a card's icon
// by comparing them with the sprite names, so changing one loses its icon.
constexpr const char* kKindNames[] = {"Drifting",    "Airborne",    "CloseCalls",     "Wreckage",     "TopSpeed",
                                      "HighSpeed",   "Credits",     "XPPoints",       "LocationPoints",
                                      "RaceCredits", "RaceXPPoints", "InstantCredits", "InstantXPPoints",
                                      "NewPointsMultiplier"};

// A value past the end of the table gives an empty string. A negative one becomes a huge size_t
// and ends there too.
template <class E, size_t N>
const char* Named(const char* const (&names)[N], E value) {
  const auto i = static_cast<size_t>(value);
  return i < N ? names[i] : "";
}

// The key itself is shown while there is no Languages_Master.
std::string Translated(const char* key) {
  const Languages_Master* texts = Languages_Master::instance.get();
  return texts ? texts->TextOf(key) : key;
}

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

// The caller names the colour by member pointer, so the test for a missing theme stands in one
// place; white is the fallback.
Color Theme(Color GameThemes_Master::*c) {
  return GameThemes_Master::instance ? GameThemes_Master::instance.get()->*c : Color::white();
}

Color Palette(size_t i) {
  const GameThemes_Master* theme = GameThemes_Master::instance.get();
  return theme && i < theme->ColorsPaltte.size() ? theme->ColorsPaltte[i] : Color::white();
}

void Tint(Component* part, const Color& c) {
  if (auto* image = part ? part->gameObject()->GetComponent<Image>() : nullptr) image->color = c;
}

void Show(Component* part, bool on) {
  if (part) part->gameObject()->SetActive(on);
}

// A flag beyond the end of the list counts as not set, so lists shorter than the car's skills can
// be read without padding.
bool Flag(const std::vector<int>& flags, size_t i) { return i < flags.size() && flags[i] == 1; }

// The screen's waits in seconds of the player's clock: on the map it opens in the pause, whose slow
// time would hold a purchase's message twenty times as long.
float Real(float seconds) { return seconds * Time::timeScale(); }

// Replaces whatever listeners the button had, including those put there by other code, so binding
// again never adds a second call.
void Bind(GameObject* button, std::function<void()> fn) {
  if (auto* b = button ? button->GetComponent<Button>() : nullptr) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(fn));
  }
}

}  // namespace

void SkillsMastery_Master::Awake() {
  if (!instance) instance = this;
}

// The menu is shared by both scenes, so its own buttons and the pause menu's are bound here.
void SkillsMastery_Master::Start() {
  Bind(SkillsBack_Button.get(), [this] { SkillsMaster_CarSkillsQuit(); });
  if (GameplayPause_Master* pause = GameplayPause_Master::instance.get())
    Bind(pause->SkillsButton.get(), [this] { SkillsMaster_CarSkillsMenu(); });
}

// Setup comes first: the card it selects gets its description in the same frame.
void SkillsMastery_Master::Update() {
  SkillsMaster_SetupCarSkills();
  SkillsMaster_CheckSkillItem();
}

// The word after the name is tested first, so it wins if a skill has both. Cards pass a line break
// as separator and the description label a space. A skill with neither word shows its kind's name,
// untranslated.
std::string SkillsMastery_Master::Wording(const SkillsProfile& skill, const char* separator) {
  const std::string name = Translated(Named(kNameKeys, skill.StaticSkillsNames));
  if (skill.StaticSkillsTypeAfter != StaticSkillsTypeAfter::None)
    return name + separator + Translated(Named(kWordKeys, skill.StaticSkillsTypeAfter));
  if (skill.StaticSkillsTypeBefore != StaticSkillsTypeBefore::None)
    return Translated(Named(kWordKeys, skill.StaticSkillsTypeBefore)) + separator + name;
  return Named(kKindNames, skill.SkillName);
}

// Looked up afresh from Player at each call, so callers have to expect null when there is no car
// or the car is gone.
Car_Skills* SkillsMastery_Master::Skills() const {
  return Player ? Player->GetComponentInChildren<Car_Skills>(true) : nullptr;
}

bool SkillsMastery_Master::InTutorial() const {
  const Tutorial_Master* t = Tutorial_Master::instance.get();
  return t && t->isSkillsUpgradeTutorial;
}

// The map's pause or the garage menu opens the screen.
GameObject* SkillsMastery_Master::FromMenu() const {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return nullptr;
  return MapSession::Running() ? ui->PauseContainer.get() : ui->GarageMenu.get();
}

GameObject* SkillsMastery_Master::ShownCar() {
  if (MapSession::Running()) return MapSession::PlayerCar();
  const PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  return cars ? cars->Player.get() : nullptr;
}

void SkillsMastery_Master::SkillsMaster_CarSkillsMenu() {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  // InTutorial is true only with an instance, so the tutorial pointer needs no test of its own in
  // this branch. The menu opens here at step 2 alone, and the garage menu is not hidden as it is
  // outside the tutorial.
  if (InTutorial()) {
    if (tutorial->GarageTutorialsIndx == 2) {
      tutorial->GarageTutorialsIndx = 3;
      tutorial->newTutorialActive = 1;
      SetActive(ui->CarSkillsMastery_Menu, true);
      ui->ActiveMenu = ui->CarSkillsMastery_Menu;
      if (tutorial->tutorialSkillsVisualDataContainer)
        if (auto* image = tutorial->tutorialSkillsVisualDataContainer->GetComponent<Image>())
          image->color = Color::white();
      tutorial->checkTutorialsList = true;
    }
  } else {
    SetActive(FromMenu(), false);
    SetActive(ui->CarSkillsMastery_Menu, true);
    if (!MapSession::Running()) ui->ActiveMenu = ui->CarSkillsMastery_Menu;
  }
  if (SkillsContentContainer) SkillsContentContainer->anchoredPosition.x = Skills_InitialPosition;
  GameObject* tutorialPanel = InTutorial() ? tutorial->tutorialSkillsVisualDataContainer.get() : nullptr;
  // In the tutorial its own panel slides in place of the screen's. The panel's present x is taken
  // as the start, so the slide goes on from where it stands.
  playerSkillsVisualContainer = tutorialPanel ? tutorialPanel->GetComponent<RectTransform>() : SkillsVisualContainer.get();
  if (playerSkillsVisualContainer)
    playerSkillsVisualContainerAnchoredPositionX = playerSkillsVisualContainer->anchoredPosition.x;
  Setup_CarSkills = Activate_SkillsContainer = true;
  // Cancels a closing slide still under way, which would pull the panel back against the opening
  // one.
  Disable_SkillsContainer = false;
}

// The order carries one opening through in a single frame: SetupStep collects the cards and
// requests the next two steps. Hiding has to come before layout, which switches on the cards it
// fills: with 12 cards and 10 skills the last two stay hidden.
void SkillsMastery_Master::SkillsMaster_SetupCarSkills() {
  SetupStep();
  PanelSlide();
  HideCards();
  LayoutCards();
  RefreshCards();
}

void SkillsMastery_Master::SetupStep() {
  if (!Setup_CarSkills) return;
  Setup_CarSkills = false;
  // Taken again at each opening, as the car shown may have changed since the last one.
  Player = ShownCar();
  CarSkills.clear();
  if (Shared_Ui_Master* ui = Ui(); ui && ui->CarSkillsMastery_Menu)
    for (ListCard* card : ui->CarSkillsMastery_Menu->GetComponentsInChildren<ListCard>(true)) CarSkills.push_back(card);
  DisableCarSkillsItems = true;
  // Bound afresh at every opening: listeners added at every opening would buy once per opening.
  Bind(SkillsBuy_Button.get(), [this] { SkillsMaster_BuySkill(); });
  SetupCarSkillsItems_Now = true;
  ShowSkillPoints();
}

// Each frame covers a fixed share of the distance left, so the panel slows down as it nears its
// place and would never quite reach it; the stop values end the slide. Opening moves x down and
// closing moves it up towards 0. The step doesn't use the clock, so the slow time of the pause
// doesn't hold it.
void SkillsMastery_Master::PanelSlide() {
  RectTransform* panel = playerSkillsVisualContainer.get();
  float& x = playerSkillsVisualContainerAnchoredPositionX;
  if (Activate_SkillsContainer) {
    x += (kPanelOpenX - x) * kPanelOpenShare;
    if (x <= kPanelOpenStop) Activate_SkillsContainer = false;
    if (panel) panel->anchoredPosition.x = x;
  }
  if (Disable_SkillsContainer) {
    x += (0.0f - x) * kPanelCloseShare;
    if (x >= kPanelClosedStop) Disable_SkillsContainer = false;
    if (panel) panel->anchoredPosition.x = x;
  }
}

void SkillsMastery_Master::HideCards() {
  if (!DisableCarSkillsItems) return;
  for (const Ref<ListCard>& card : CarSkills)
    if (card) {
      card->gameObject()->SetActive(false);
      // Lowered once a live card has been hidden; with none in the list the request stays raised.
      DisableCarSkillsItems = false;
    }
}

// Layout passes false for animate because it has already set the frames full. A refresh passes
// true, and the frame then fills unless it is full already, so the card just bought is the one
// that moves.
void SkillsMastery_Master::ShowPurchased(ListCard* card, const SkillsProfile& skill, bool animate) {
  const Color theme = Theme(&GameThemes_Master::ThemeColor);
  cards::Unselect(card->gameObject());
  Show(PartOf<Card_Price_Ref>(card), false);
  Show(PartOf<Card_Status_Ref>(card), false);
  if (Text* words = cards::Shown(PartOf<Card_UserData_Ref>(card))) {
    cards::SetText(PartOf<Card_UserData_Ref>(card), Wording(skill, "\n"));
    words->color = theme;
  }
  if (Card_FrameBar_Ref* frame = PartOf<Card_FrameBar_Ref>(card)) {
    for (const Ref<Image>* image : {&frame->fillBar, &frame->fillFrame})
      if (Image* i = image->get()) i->color = theme;
    if (animate && !frame->filled) frame->fillFrameNow = true;
  }
  Tint(PartOf<Card_Icon_Ref>(card), theme);
}

// Makes this card the current pick as well as drawing it. The callers have checked that the car
// has skills and that i is in range. If several cards are unlocked and not bought, the last one
// visited keeps the selection.
void SkillsMastery_Master::ShowUnlocked(size_t i, ListCard* card) {
  const Car_Skills* skills = Skills();
  NewSkillSelectionIndx = static_cast<int>(i);
  SetBuyButton("Upgrade", true);
  // Counts as the card picked before, so a click on it changes nothing.
  OldButton = card->gameObject();
  cards::Select(card->gameObject());
  Show(PartOf<Card_Status_Ref>(card), false);
  cards::SetText(PartOf<Card_Price_Ref>(card), AmountText::Of(skills->Skills[i].SkillPrice));
  showSkillDescription = true;
}

void SkillsMastery_Master::ShowLocked(ListCard* card) {
  cards::Unselect(card->gameObject());
  Tint(PartOf<Card_Icon_Ref>(card), Palette(2));
  Show(PartOf<Card_Status_Ref>(card), true);
}

void SkillsMastery_Master::LayoutCards() {
  if (!SetupCarSkillsItems_Now) return;
  SetupCarSkillsItems_Now = false;
  const Car_Skills* skills = Skills();
  if (!skills) {
    Log::Error("the skills screen has no car to show");
    return;
  }
  // With 12 skills and 10 cards the first 10 skills are shown and the shortage is logged.
  const size_t n = std::min(skills->Skills.size(), CarSkills.size());
  if (n < skills->Skills.size()) Log::Error("the skills screen holds fewer cards than the car has skills");
  for (size_t i = 0; i < n; ++i) {
    ListCard* card = CarSkills[i].get();
    if (!card) continue;
    const SkillsProfile& skill = skills->Skills[i];
    card->gameObject()->SetActive(true);
    // SkillsMaster_SkillSelection reads the skill's index back from here, so card and skill must
    // keep the same position.
    card->indx = static_cast<int>(i);
    GameObject* picked = card->gameObject();
    // The listener holds its own card, since the click itself doesn't tell which one was pressed.
    Bind(picked, [this, picked] {
      activeButton = picked;
      SkillsMaster_SkillSelection();
    });
    // Frames fill only when their skill is bought.
    if (Card_FrameBar_Ref* frame = PartOf<Card_FrameBar_Ref>(card)) {
      const bool bought = Flag(skills->isSkillPurchased, i);
      for (const Ref<Image>* image : {&frame->fillBar, &frame->fillFrame})
        if (Image* im = image->get()) {
          im->type = Image::Type::Filled;
          im->fillAmount = bought ? 1.0f : 0.0f;
        }
      // The bar and frame values follow the images, so a bought skill opens already full instead
      // of filling again.
      frame->fillFrameValue = frame->fillBarValue = bought ? 1.0f : 0.0f;
      frame->filled = bought;
    }
    // The last card has no connector to a next one.
    const bool last = i + 1 == skills->Skills.size();
    Show(PartOf<Card_ColoredBanner_Ref>(card), !last);
    Show(PartOf<Card_Bar_Ref>(card), !last);
    if (Flag(skills->isSkillPurchased, i)) {
      ShowPurchased(card, skill, false);
    } else if (Flag(skills->isSkillUnlocked, i)) {
      ShowUnlocked(i, card);
    } else {
      ShowLocked(card);
      cards::SetText(PartOf<Card_Price_Ref>(card), AmountText::Of(skill.SkillPrice));
    }
    // Bought cards already have their wording, in the theme's colour; the others get the same
    // wording in white.
    if (!Flag(skills->isSkillPurchased, i))
      if (Text* words = cards::Shown(PartOf<Card_UserData_Ref>(card))) {
        cards::SetText(PartOf<Card_UserData_Ref>(card), Wording(skill, "\n"));
        words->color = Theme(&GameThemes_Master::WhiteColor);
      }
    const std::string kind = Named(kKindNames, skill.SkillName);
    // Compares the part after the last slash: "Icons/Drifting" matches the kind "Drifting".
    // Without a slash rfind gives npos, which plus one is 0, so the whole name is compared.
    for (const std::string& sprite : SkillsIcons)
      if (sprite.substr(sprite.rfind('/') + 1) == kind)
        if (auto* icon = PartOf<Card_Icon_Ref>(card))
          if (auto* image = icon->gameObject()->GetComponent<Image>()) image->sprite = sprite;
  }
  // The width follows the number of skills, so that the row can be scrolled to its last card.
  if (SkillsContentContainer) SkillsContentContainer->sizeDelta.x = static_cast<float>(skills->Skills.size()) * kCardWidth;
}

// Redraws the cards in place after a purchase, leaving their listeners and order alone. After
// skill 3 is bought, card 3 turns to its bought look and card 4 becomes the unlocked pick.
void SkillsMastery_Master::RefreshCards() {
  if (!ResetCarSkillsItems_Now) return;
  ResetCarSkillsItems_Now = false;
  const Car_Skills* skills = Skills();
  if (!skills) return;
  const size_t n = std::min(skills->Skills.size(), CarSkills.size());
  for (size_t i = 0; i < n; ++i) {
    ListCard* card = CarSkills[i].get();
    if (!card) continue;
    const bool purchased = Flag(skills->isSkillPurchased, i), unlocked = Flag(skills->isSkillUnlocked, i);
    if (purchased && unlocked) {
      ShowPurchased(card, skills->Skills[i], true);
    } else if (unlocked) {
      // Takes away the tint ShowLocked gave the icon while the skill was locked.
      Tint(PartOf<Card_Icon_Ref>(card), Palette(0));
      ShowUnlocked(i, card);
    } else if (!purchased) {
      ShowLocked(card);
      cards::SetText(PartOf<Card_Price_Ref>(card), AmountText::Of(skills->Skills[i].SkillPrice));
    }
  }
  ShowSkillPoints();
}

void SkillsMastery_Master::ShowSkillPoints() {
  if (SkillPointsText)
    SkillPointsText->text = AmountText::Of(Wallet::Available(Wallet::Currency::SkillsPoints));
}

// The picked card is another card of the list than the one picked before.
void SkillsMastery_Master::SkillsMaster_SkillSelection() {
  ListCard* card = activeButton ? activeButton->GetComponent<ListCard>() : nullptr;
  // A click on the card already picked is ignored.
  if (!card || activeButton == OldButton) return;
  cards::Unselect(OldButton.get());
  NewSkillSelectionIndx = card->indx;
  cards::Select(activeButton.get());
  CheckSkillItem = showSkillDescription = true;
  // Copied because the listener runs later, when activeButton may already be another card.
  Ref<GameObject> picked = activeButton;
  Invoke(Real(kSelectionSettle), [this, picked] { OldButton = picked; });
}

// The label gets a text key, and the language flag is raised after it so that the key set here is
// taken into account. A button that can't buy has the blank sprite but keeps its listener;
// SkillsMaster_BuySkill does the refusing.
void SkillsMastery_Master::SetBuyButton(const char* key, bool buy) {
  GameObject* button = SkillsBuy_Button.get();
  if (!button) return;
  if (Shared_Ui_Master* ui = Ui())
    if (auto* image = button->GetComponent<Image>()) image->sprite = buy ? ui->Buy_ButtonSprite : ui->Blank_ButtonSprite;
  cards::SetKey(button->GetComponentInChildren<Card_FunctionA_Ref>(true), key);
  if (Languages_Master* texts = Languages_Master::instance.get()) texts->DetectLanguageNow = true;
}

void SkillsMastery_Master::SkillsMaster_CheckSkillItem() {
  BuyButtonState();
  ShowDescription();
  Messages();
}

// A locked pick keeps its request raised: the look is put back every frame until another pick.
void SkillsMastery_Master::BuyButtonState() {
  const Car_Skills* skills = Skills();
  // With no car or no pick the request waits.
  if (!CheckSkillItem || !skills || NewSkillSelectionIndx < 0) return;
  const auto i = static_cast<size_t>(NewSkillSelectionIndx);
  if (Flag(skills->isSkillUnlocked, i)) {
    // A bought skill reads "Upgraded" on the blank sprite, an unlocked one "Upgrade" on the buying
    // sprite.
    SetBuyButton(Flag(skills->isSkillPurchased, i) ? "Upgraded" : "Upgrade", !Flag(skills->isSkillPurchased, i));
    CheckSkillItem = false;
  } else {
    SetBuyButton("Locked", false);
  }
}

void SkillsMastery_Master::ShowDescription() {
  if (!showSkillDescription) return;
  showSkillDescription = false;
  const Car_Skills* skills = Skills();
  if (!skills || NewSkillSelectionIndx < 0 || NewSkillSelectionIndx >= static_cast<int>(skills->Skills.size())) return;
  const SkillsProfile& skill = skills->Skills[static_cast<size_t>(NewSkillSelectionIndx)];
  // The texts are looked up by the skill's kind, not by its position. A kind without an entry
  // leaves the labels as they were.
  for (const SkillsDescription& d : skillsDescription) {
    if (d.staticSkills != skill.SkillName) continue;
    if (skillLabelText) skillLabelText->text = Wording(skill, " ");
    if (skillDescriptionText) skillDescriptionText->text = Translated(d.Description.c_str());
  }
}

void SkillsMastery_Master::SkillsMaster_BuySkill() {
  Shared_Ui_Master* ui = Ui();
  if (ui) SetActive(ui->GameGuideContainer, false);
  const Car_Skills* skills = Skills();
  if (!skills || NewSkillSelectionIndx < 0 || NewSkillSelectionIndx >= static_cast<int>(skills->Skills.size())) return;
  const auto i = static_cast<size_t>(NewSkillSelectionIndx);
  // The button can be pressed whatever it looks like, so a bought or locked skill is turned away
  // here.
  if (Flag(skills->isSkillPurchased, i) || !Flag(skills->isSkillUnlocked, i)) return;
  // The screen is hidden while the message is up; the actions behind the message's buttons show it
  // again.
  if (ui) SetActive(ui->CarSkillsMastery_Menu, false);
  CheckSkillItem = false;
  // Exactly the price is enough. This only chooses the message: nothing is charged before the
  // player answers Yes, and the payment can still fail then.
  if (Wallet::Available(Wallet::Currency::SkillsPoints) >= skills->Skills[i].SkillPrice) ShowPurchaseMessage = true;
  else NoEnoughSkillsPointsMessage = true;
}

void SkillsMastery_Master::Messages() {
  Shared_Ui_Master* ui = Ui();
  const Languages_Master* texts = Languages_Master::instance.get();
  // Requests stay raised until both the interface and the texts exist.
  if (!ui || !texts) return;
  using Key = Languages_Master::MessageKey;
  if (ShowPurchaseMessage) {
    ShowPurchaseMessage = false;
    SetActive(ui->HomeHeaderMenu, false);
    ui->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No, texts->GetMessage(Key::SkillsBuy),
                    [this] { SkillsMaster_PurchaseSkill_Yes_Action(); },
                    [this] { SkillsMaster_PurchaseSkill_No_Action(); });
    // The tutorial greys out the second button, No, and hides the highlight of its fourth entry,
    // which the list must be long enough to hold.
    if (InTutorial()) {
      ui->GreyOutSecondButton(Theme(&GameThemes_Master::DarkGrayColor));
      Tutorial_Master* t = Tutorial_Master::instance.get();
      if (t->Tutorials.size() > 3) {
        SetActive(t->Tutorials[3].TutorialObjectToHighlight, false);
        SetActive(t->Tutorials[3].TutorialObjectToDisable_1, false);
      }
    }
  }
  if (NoEnoughSkillsPointsMessage) {
    NoEnoughSkillsPointsMessage = false;
    SetActive(ui->HomeHeaderMenu, false);
    // The text of too few skill points is the one of too little money, as the screen has always shown.
    ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, texts->GetMessage(Key::NoCredits),
                    [this] { SkillsMaster_PurchaseSkill_Okay_Action(); });
  }
}

// The price, an instant skill's reward and the car's new flags are written in one step: a purchase
// that can't be saved buys nothing.
void SkillsMastery_Master::SkillsMaster_PurchaseSkill_Yes_Action() {
  Shared_Ui_Master* ui = Ui();
  Car_Skills* skills = Skills();
  auto* record = Player ? Player->GetComponentInChildren<Car_Customizations_Database>(true) : nullptr;
  const auto i = static_cast<size_t>(std::max(NewSkillSelectionIndx, 0));
  // Tested again because the car or its flags may have changed while the message was up; a skill
  // already bought is not paid for twice.
  if (!skills || i >= skills->Skills.size() || Flag(skills->isSkillPurchased, i) || !record) {
    Disable_PurchaseMessage();
    return;
  }
  const SkillsProfile& skill = skills->Skills[i];
  // Work is done on copies, so the flags the car uses stay as they are until the payment has gone
  // through.
  std::vector<int> unlocked = skills->isSkillUnlocked, purchased = skills->isSkillPurchased;
  unlocked.resize(skills->Skills.size(), 0);
  purchased.resize(skills->Skills.size(), 0);
  purchased[i] = 1;
  // Buying a skill unlocks the next: of 10 skills, number 3 unlocks number 4, while number 9 has
  // none after it.
  if (i + 1 < unlocked.size()) unlocked[i + 1] = 1;
  WalletDelta reward;
  // The two instant kinds pay out once, together with the price. For the other kinds the reward
  // stays empty.
  if (skill.SkillName == StaticSkills::InstantXPPoints) reward.xp = static_cast<int>(skill.SkillPoints);
  if (skill.SkillName == StaticSkills::InstantCredits) reward.money = static_cast<int>(skill.SkillPoints);
  // The record takes the car's skills part as it writes: the new part goes in on both.
  const CarSkills_Database before = skills->carSkills_Database, part(unlocked, purchased);
  skills->carSkills_Database = part;
  const std::optional<SaveJournal::Entry> file = record->FileEntry();
  // Without a file entry the payment isn't tried, so no points are taken.
  const bool paid =
      file && Wallet::Pay(Wallet::Currency::SkillsPoints, skill.SkillPrice, {*file}, reward);
  if (!paid) {
    // Both places are put back, because the record took the new part along when its entry was
    // made. Leaving it there would let a later save store a skill that wasn't paid for.
    skills->carSkills_Database = before;
    record->Record().carSkills_Database = before;
    Log::Error("the skill could not be bought: its car's file is not read yet or the purchase could not be saved");
    Disable_PurchaseMessage();
    return;
  }
  // The car gets its new flags here, after the payment; the refresh requested below reads them.
  skills->isSkillUnlocked = unlocked;
  skills->isSkillPurchased = purchased;
  if (ui) {
    SetActive(ui->MessageContainer, true);
    if (ui->MessagesText)
      if (const Languages_Master* texts = Languages_Master::instance.get())
        ui->MessagesText->text = texts->GetMessage(Languages_Master::MessageKey::SkillsPurchased);
  }
  Invoke(Real(kRefreshDelay), [this] { ResetCarSkillsItems_Now = true; });
  ShowSkillPoints();
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  // Outside the tutorial the thanks stay up for a moment and then close by themselves. The
  // tutorial closes the message at once and goes on to its next step.
  if (!InTutorial()) {
    Invoke(Real(kMessageDelay), [this] { Disable_PurchaseMessage(); });
    return;
  }
  if (ui) ui->CloseMessage();
  if (ui) SetActive(ui->CarSkillsMastery_Menu, true);
  if (tutorial->GarageTutorialsIndx != 3) return;
  // Step 4 is the one at which leaving the screen ends this tutorial, so the way back has to be
  // visible from here.
  SetActive(SkillsBack_Button, true);
  tutorial->newTutorialActive = 1;
  tutorial->GarageTutorialsIndx = 4;
  tutorial->GameplayTutorialsIndx = -1;
  const Color grey = Theme(&GameThemes_Master::DarkGrayColor);
  for (GameObject* o : {tutorial->tutorialSkillsVisualDataContainer.get(), tutorial->tutorialSkillsIcon.get()})
    if (auto* image = o ? o->GetComponent<Image>() : nullptr) image->color = grey;
  if (GameObject* panel = tutorial->tutorialSkillsVisualDataContainer.get())
    if (auto* label = panel->GetComponentInChildren<Text>(true)) label->color = grey;
  tutorial->Tutorial_SaveNow = true;
}

// The common way back from a message: used for No, for a purchase that was refused and, after a
// delay, for one that succeeded.
void SkillsMastery_Master::Disable_PurchaseMessage() {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  ui->CloseMessage();
  SetActive(ui->HomeHeaderMenu, true);
  SetActive(ui->CarSkillsMastery_Menu, true);
}

void SkillsMastery_Master::SkillsMaster_PurchaseSkill_No_Action() { Disable_PurchaseMessage(); }

void SkillsMastery_Master::SkillsMaster_PurchaseSkill_Okay_Action() {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  // The tutorial keeps the header hidden after this message.
  if (!InTutorial()) SetActive(ui->HomeHeaderMenu, true);
  SetActive(ui->CarSkillsMastery_Menu, true);
}

void SkillsMastery_Master::SkillsMaster_CarSkillsQuit() {
  Shared_Ui_Master* ui = Ui();
  if (ui) {
    SetActive(ui->CarSkillsMastery_Menu, false);
    SetActive(FromMenu(), true);
    // On the map ActiveMenu is left alone, just as it is on opening.
    if (!MapSession::Running()) ui->ActiveMenu = FromMenu();
  }
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  // Step 4 is reached by a purchase, so leaving earlier doesn't end the tutorial.
  if (InTutorial() && tutorial->GarageTutorialsIndx == 4) {
    if (tutorial->Tutorials.size() > 3) {
      SetActive(tutorial->Tutorials[3].TutorialObjectToHighlight, false);
      SetActive(tutorial->Tutorials[3].TutorialObjectToDisable_1, false);
    }
    tutorial->isSkillsUpgradeTutorial = false;
    tutorial->checkTutorialsList = true;
  }
  // An opening slide still under way is stopped, or it would work against the closing one.
  Activate_SkillsContainer = false;
  Disable_SkillsContainer = true;
  if (SkillsContentContainer) SkillsContentContainer->anchoredPosition.x = Skills_InitialPosition;
}

}  // namespace velmora
