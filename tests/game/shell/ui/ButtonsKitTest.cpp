/*
 * Tests the shared buttons and small motion components of the menus. Each test builds its objects
 * in code, lets one frame pass where set-up must come first, then raises public flags and checks
 * what the next frames make of them. Requests are flags that the components clear again
 * themselves, so most checks look at both the visible result and the flag. Times and rates assume
 * the fixed step of 1/60 s used by Frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/cards/Card_Animator_Arrow_Ref.h"
#include "game/shell/ui/cards/Card_Animator_Ref.h"
#include "game/shell/ui/cards/Card_FrameBar_Ref.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/ui/Notifications_Master.h"
#include "game/shell/ui/ReplaceSprites_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/SpinUi.h"
#include "game/shell/ui/Up_Down_Animations.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// Creates the objects the buttons work with: the event system, the controls, a theme with a small
// palette and the shared UI that holds the card selection.
class ButtonsKitTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
    themes = GameObject::Create("Themes")->AddComponent<GameThemes_Master>();
    // Buttons refer to colours by index into this list: 0 is white, 1 red, 2 blue. The colour
    // checks below depend on that order.
    themes->ColorsPaltte = {Color::white(), Color::red(), Color::blue()};
    themes->GrayColor_Disable = Color::gray();
    ui = GameObject::Create("Ui")->AddComponent<Shared_Ui_Master>();
  }
  // Makes a button that shares one selection with others of the same tag. Selected it shows "on"
  // in palette colour 1, red; otherwise "off" in colour 2, blue. The button is its own highlight,
  // so both land on its own Image.
  ButtonSwitcher* OneSelection(const std::string& name, const std::string& tag) {
    GameObject* o = GameObject::Create(name);
    auto* b = o->AddComponent<ButtonSwitcher>();
    b->isOneSelection = true;
    b->OptionTag = tag;
    b->activeSprite = "on";
    b->newSprite = "off";
    b->isOneSelection_Sprite_EnableColorIndx = 1;
    b->isOneSelection_Sprite_DisableColorIndx = 2;
    b->Highlight = o;
    o->AddComponent<Image>();
    return b;
  }
  // Makes a card whose look sits on a child frame. Here newSprite is the selected look, the
  // reverse of OneSelection, and activeSprite is left unset because set-up copies it from the
  // frame.
  ButtonSwitcher* Card(const std::string& name, bool followUi) {
    GameObject* o = GameObject::Create(name);
    GameObject* frame = GameObject::Create("Frame");
    frame->transform()->SetParent(o->transform(), false);
    frame->AddComponent<Card_Selection_Ref>();
    frame->AddComponent<Image>()->sprite = "normal";
    auto* b = o->AddComponent<ButtonSwitcher>();
    b->isCardSelection = true;
    b->isEventSystemSelection = followUi;
    b->newSprite = "selected";
    b->OptionTag = "cards";
    return b;
  }
  // The card object has no Image of its own, so the first one found is the frame's. The true
  // argument lets the search include inactive children.
  static std::string FrameSprite(ButtonSwitcher* b) {
    return b->gameObject()->GetComponentInChildren<Image>(true)->sprite;
  }
  void Frame() { engine->Step(1.0f / 60.0f); }

  EventSystem* events = nullptr;
  General_Controllers_Master* controls = nullptr;
  GameThemes_Master* themes = nullptr;
  Shared_Ui_Master* ui = nullptr;
};

}  // namespace

TEST_F(ButtonsKitTest, OneSelectionGroupKeepsOneSelectedPerTag) {
  ButtonSwitcher* a = OneSelection("A", "tabs");
  ButtonSwitcher* b = OneSelection("B", "tabs");
  ButtonSwitcher* other = OneSelection("Other", "menu");
  // Set-up has to run before the first request is raised.
  Frame();
  a->OptionManualSelection = other->OptionManualSelection = true;
  Run(0.2f);
  EXPECT_TRUE(a->isOptionSelected);
  EXPECT_EQ(a->gameObject()->GetComponent<Image>()->color, Color::red());

  // A press takes two things together: B is the selected object and its hold flag is set.
  events->SetSelectedGameObject(b->gameObject());  // a press confirmed on B
  b->isButtonOnHold = true;
  Frame();
  Frame();
  EXPECT_TRUE(b->isOptionSelected);
  EXPECT_EQ(b->gameObject()->GetComponent<Image>()->sprite, "on");
  EXPECT_FALSE(a->isOptionSelected);
  EXPECT_EQ(a->gameObject()->GetComponent<Image>()->sprite, "off");
  EXPECT_EQ(a->gameObject()->GetComponent<Image>()->color, Color::blue());
  EXPECT_TRUE(other->isOptionSelected) << "another tag is untouched";
}

TEST_F(ButtonsKitTest, CardModesAndTheSelectionDebounce) {
  ButtonSwitcher* manual = Card("Manual", false);
  ButtonSwitcher* first = Card("First", true);
  ButtonSwitcher* second = Card("Second", true);
  Frame();
  EXPECT_EQ(manual->activeSprite, "normal") << "set-up takes the frame's normal look";
  manual->OptionManualSelection = true;
  Frame();
  EXPECT_EQ(FrameSprite(manual), "selected");
  manual->OptionManualSelection = true;  // already selected: dropped, still cleared
  manual->OptionManualDisable = true;
  Frame();
  EXPECT_FALSE(manual->OptionManualSelection);
  EXPECT_FALSE(manual->OptionManualDisable);
  EXPECT_EQ(FrameSprite(manual), "normal");

  // For a card that follows the UI, a manual selection also moves the event system's selection, so
  // the two can't disagree.
  first->OptionManualSelection = true;
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), first->gameObject());
  first->OptionManualDisable = true;
  Frame();
  EXPECT_TRUE(first->isOptionSelected) << "a card that follows the UI ignores manual deselection";

  events->SetSelectedGameObject(second->gameObject());
  Frame();
  EXPECT_TRUE(second->isOptionSelected);
  EXPECT_FALSE(first->isOptionSelected);
  EXPECT_EQ(ui->CardsSelectionIndx, 1);
  // The second card was picked one frame ago, about 0.017 s, so this pick falls inside the wait.
  // It isn't lost: after 0.15 s the card is selected without being asked again. The manual pick
  // before the second card did not start such a wait, as that card was accepted two frames later.
  events->SetSelectedGameObject(first->gameObject());
  Frame();
  EXPECT_FALSE(first->isOptionSelected) << "a second pick within 0.1 s waits";
  Run(0.15f);
  EXPECT_TRUE(first->isOptionSelected);
}

TEST_F(ButtonsKitTest, PressedLookWithKeepIconTakesTheSpriteOnly) {
  GameObject* o = GameObject::Create("Pedal");
  o->AddComponent<Image>()->color = Color::green();
  auto* b = o->AddComponent<ButtonSwitcher>();
  // Icon and colour changes are both on, yet with KeepIconOnPress only the sprite changes and the
  // green stays.
  b->isPressSelection = b->KeepIconOnPress = b->changeIconOnPress = b->changeColorOnPress = true;
  b->Highlight = o;
  b->activeSprite = "off";
  b->newSprite = "on";
  Frame();
  b->enableBySystem = b->disableBySystem = true;
  Frame();
  EXPECT_EQ(o->GetComponent<Image>()->sprite, "on") << "enable wins over a disable in the same frame";
  EXPECT_EQ(o->GetComponent<Image>()->color, Color::green());
  // No frame runs between these lines, so the flag is raised and cleared inside SetActive itself.
  // A request left standing would be carried out after the button is back.
  o->SetActive(false);
  EXPECT_TRUE(b->disableBySystem) << "a disabled button raises its own request once";
  o->SetActive(true);
  EXPECT_FALSE(b->disableBySystem);
}

TEST_F(ButtonsKitTest, CardMotionRates) {
  // Builds a card with the given number of animated children, the only difference between the two
  // cards compared.
  auto make = [&](int animators) {
    GameObject* card = GameObject::Create("Card");
    auto* motion = card->AddComponent<Up_Down_Animations>();
    for (int i = 0; i < animators; ++i) {
      GameObject* a = GameObject::Create("Anim");
      a->transform()->SetParent(card->transform(), false);
      a->AddComponent<Animator>();
    }
    return motion;
  };
  Up_Down_Animations* one = make(1);
  Up_Down_Animations* three = make(3);
  Frame();
  one->activateAnimationsNow = three->activateAnimationsNow = true;
  int oneFrames = 0, threeFrames = 0;
  // The components clear their flags when the motion is done. The cap of 200 frames ends the loop
  // if one never does.
  for (int i = 1; i <= 200 && (one->activateAnimationsNow || three->activateAnimationsNow); ++i) {
    Frame();
    if (!one->activateAnimationsNow && !oneFrames) oneFrames = i;
    if (!three->activateAnimationsNow && !threeFrames) threeFrames = i;
  }
  EXPECT_EQ(one->MotionTime, 1.0f);
  // The speed grows with the number of animators, so three should finish in about a third of the
  // frames. The tolerance allows for counts in whole frames.
  EXPECT_NEAR(static_cast<float>(oneFrames) / threeFrames, 3.0f, 0.5f);
  EXPECT_FLOAT_EQ(three->gameObject()->GetComponentsInChildren<Animator>().back()->GetFloat("MotionTime"), 1.0f);

  auto* hub = GameObject::Create("Settings")->AddComponent<Settings_Master>();
  GameObject* panel = GameObject::Create("Panel");
  auto* card = panel->AddComponent<Card_Animator_Ref>();
  card->isCustomAnimator = true;
  panel->AddComponent<Animator>();
  GameObject* arrowObj = GameObject::Create("Arrow");
  arrowObj->AddComponent<Image>();
  auto* arrow = arrowObj->AddComponent<Card_Animator_Arrow_Ref>();
  arrow->isCustomAnimator = true;
  arrow->CloseIcon = "close";
  auto* notes = GameObject::Create("Notes")->AddComponent<Notifications_Master>();
  notes->Notifications_Container_Animator = card;
  notes->Notifications_Arrow_Animator = arrow;
  // Index 1 gives the normal step; index 0, set further down, is the lowest cap.
  hub->qualitySettings_Database.FpsLimit_Indx = 1;
  Frame();
  notes->Notification_ShortcutMenu();
  notes->Notification_ShortcutMenu();  // busy: ignored
  Frame();
  // One frame moves the time by 10/60, about 0.167, so opening from 0 to 1 takes about six frames.
  // The ignored second call must neither add to this nor turn it round.
  EXPECT_FLOAT_EQ(card->MotionTime, 10.0f / 60.0f);
  EXPECT_FALSE(card->DisableThisAnimatorNow);
  Run(1.0f);
  EXPECT_TRUE(card->isOpened);
  EXPECT_FALSE(card->isBusy);
  EXPECT_EQ(arrowObj->GetComponent<Image>()->sprite, "close");
  hub->qualitySettings_Database.FpsLimit_Indx = 0;
  notes->Notification_ShortcutMenu();
  Frame();
  // Closing runs back from 1, now by 20/60 a frame, which leaves about 0.667 after the first.
  EXPECT_FLOAT_EQ(card->MotionTime, 1.0f - 20.0f / 60.0f) << "the lowest frame cap doubles the step";

  auto* bar = GameObject::Create("Bar")->AddComponent<Card_FrameBar_Ref>();
  // Filling goes in two stages of a little over a second at most: the frame first, which then
  // starts the bar by setting fillBarNow, and then the bar itself.
  bar->fillFrameNow = true;
  Run(1.1f);
  EXPECT_TRUE(bar->fillBarNow);
  Run(1.1f);
  EXPECT_TRUE(bar->filled);
}

TEST_F(ButtonsKitTest, SpinAndSpriteReplacement) {
  auto* spin = GameObject::Create("Spin")->AddComponent<SpinUi>();
  spin->spin360 = true;
  // The three runs add up to 0.5, 0.8 and 1.2 s: still turning, resting after the full turn, and
  // turning again.
  Run(0.5f);
  EXPECT_GT(spin->ZAxis, 200.0f);
  Run(0.3f);
  EXPECT_FALSE(spin->activateSpin360) << "pausing after a full turn";
  Run(0.4f);
  EXPECT_TRUE(spin->activateSpin360);

  GameObject* root = GameObject::Create("Root");
  auto* replace = root->AddComponent<ReplaceSprites_Master>();
  replace->spriteAtlas = {"Shared", "Menus"};
  GameObject* icon = GameObject::Create("Icon");
  icon->transform()->SetParent(root->transform(), false);
  icon->AddComponent<Image>()->sprite = "Check";
  GameObject* blank = GameObject::Create("Blank");
  blank->transform()->SetParent(root->transform(), false);
  blank->AddComponent<Image>();
  // Both requests are raised for the same frame, so the names have to be collected before the
  // replacements are built from them.
  replace->GetSpritesNow = replace->ReplaceSpritesNow = true;
  Frame();
  EXPECT_EQ(replace->spriteNames, (std::vector<std::string>{"Check", "Null"}));
  // A named sprite yields one candidate per atlas, in atlas order. The blank image is listed as
  // "Null" but yields none.
  EXPECT_EQ(replace->newSprites, (std::vector<std::string>{"Shared/Check", "Menus/Check"}));
}
