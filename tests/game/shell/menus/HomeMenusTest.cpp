/*
 * Drives the garage's menu handler on hand-built objects and checks which menu each call leaves on
 * screen. The fixture puts a blank inactive object into every field named in kMenus, so the shared
 * Ui has something to toggle, and Shown() turns the active flags back into a pointer-to-member
 * that a test can compare. The chain test starts each press from the state the previous press
 * left, so the order of its rows matters. The other tests check side effects: flags, button
 * listeners and the delayed scene change, for which the engine clock has to be stepped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/garage/Velmora_Gameplay_Handler_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/texts/Text_Ref.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

using Ui = Shared_Ui_Master;
using Handler = Velmora_Gameplay_Handler_Master;

// The game-mode menus as plain objects, with a map scene of one object to leave for.
class HomeMenus : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The asset roots are static state, so they are saved here and put back in TearDown; otherwise
    // a later test in the same process would look for its assets in this test's folder.
    oldRoot = Assets::Root();
    oldGenerated = Assets::GeneratedRoot();
    Assets::SetRoot(dataDir + "/assets");
    // The built map would stand in for the missing one.
    Assets::SetGeneratedRoot("");
    // The folders come first because an ofstream does not create missing ones. The stream is a
    // temporary, so the file is closed and complete at the end of its statement.
    std::filesystem::create_directories(dataDir + "/assets/Scenes");
    std::ofstream(dataDir + "/assets/Scenes/DesertEnvironment.json") << R"({"objects": [{"name": "Map"}]})";
    Resources::ClearCache();

    ui = GameObject::Create("Ui")->AddComponent<Ui>();
    // Each table entry picks one field of Ui, so a menu added to kMenus is created here without
    // further code. A field listed in kScreens but not in kMenus would stay unset when Shown()
    // reads it.
    for (Ref<GameObject> Ui::*menu : kMenus) ui->*menu = Menu();
    ui->Multiplayer_Public_Freeroam_Ranked_Races_Button->AddComponent<Button>();
    ui->Multiplayer_Private_Freeroam_Ranked_Races_Button->AddComponent<Button>();
    // The label is not assigned to the ui or the handler; its place under the back button is what
    // ties it to them. It carries both a Text and a Text_Ref because the chain test checks the key
    // in each.
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(ui->Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton->transform(), false);
    backLabel = label->AddComponent<Text>();
    label->AddComponent<Text_Ref>();
    ui->HomeMenu->SetActive(true);
    handler = GameObject::Create("Handler")->AddComponent<Handler>();
    // One frame lets the new components start before a test calls the handler directly.
    engine->Step(1.0f / 60.0f);
  }
  void TearDown() override {
    // The roots are restored before the cache is cleared, so nothing loaded from this test's
    // folder is left for the next one.
    Assets::SetRoot(oldRoot);
    Assets::SetGeneratedRoot(oldGenerated);
    Resources::ClearCache();
    EngineFixture::TearDown();
  }
  GameObject* Menu() {
    GameObject* o = GameObject::Create("Menu" + std::to_string(++count));
    o->SetActive(false);
    return o;
  }
  // The one menu shown, which is also the active menu.
  Ref<GameObject> Ui::*Shown() const {
    // The result stays null when no screen is active. The loop goes on after a match so that a
    // second active screen is reported instead of being hidden by the first.
    Ref<GameObject> Ui::*shown = nullptr;
    for (Ref<GameObject> Ui::*menu : kScreens)
      if ((ui->*menu)->activeSelf()) {
        EXPECT_EQ(shown, nullptr) << "two menus shown";
        shown = menu;
      }
    // ActiveMenu is not compared while the home menu is up, nor when nothing is shown.
    if (shown && shown != &Ui::HomeMenu) EXPECT_EQ(ui->ActiveMenu.get(), (ui->*shown).get());
    return shown;
  }

  // At most one of these may be active at a time. The header, the blur and the buttons are left
  // out because they can be on beside a screen: the chain expects the blur behind every menu
  // except home.
  static constexpr Ref<GameObject> Ui::*kScreens[] = {
      &Ui::HomeMenu,
      &Ui::VelmoraGameplayTypes_Menu,
      &Ui::VelmoraGameplay_SinglePlayer_Menu,
      &Ui::VelmoraGameplay_Multiplayer_Menu,
      &Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu,
      &Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu,
      &Ui::VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu,
      &Ui::VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu,
  };
  // The eight screens plus the five objects that are switched on and off around them. SetUp
  // creates one object for each entry.
  static constexpr Ref<GameObject> Ui::*kMenus[] = {
      &Ui::HomeMenu,
      &Ui::HomeHeaderMenu,
      &Ui::BlurBackground,
      &Ui::VelmoraGameplayTypes_Menu,
      &Ui::VelmoraGameplay_SinglePlayer_Menu,
      &Ui::VelmoraGameplay_Multiplayer_Menu,
      &Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu,
      &Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu,
      &Ui::VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu,
      &Ui::VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu,
      &Ui::Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton,
      &Ui::Multiplayer_Public_Freeroam_Ranked_Races_Button,
      &Ui::Multiplayer_Private_Freeroam_Ranked_Races_Button,
  };

  std::string oldRoot, oldGenerated;
  Ui* ui = nullptr;
  Handler* handler = nullptr;
  Text* backLabel = nullptr;
  int count = 0;
};

}  // namespace

// Every step opens one level deeper or one back; the preparation menus go back to the menu
// they were opened from.
TEST_F(HomeMenus, EachHandlerLeadsWhereTheChainSays) {
  // Each preparation menu's Back method appears in two rows with different results. The public one
  // returns to the freeroam menu after Public_Freeroam_Settings_Open, and to the ranked races menu
  // after Public_RankedRaces_Settings_Open.
  struct Step {
    void (Handler::*press)();
    Ref<GameObject> Ui::*shown;
    const char* backLabel;  // the one back button's label key, "" when it is hidden
  } steps[] = {
      {&Handler::VMGameplay_GameplayTypes_Open, &Ui::VelmoraGameplayTypes_Menu, ""},
      {&Handler::VMGameplay_SinglePlayer_Open, &Ui::VelmoraGameplay_SinglePlayer_Menu, ""},
      {&Handler::VMGameplay_SinglePlayer_Back, &Ui::VelmoraGameplayTypes_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_Open, &Ui::VelmoraGameplay_Multiplayer_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_Freeroam_Gameplay_Open, &Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu,
       ""},
      {&Handler::VMGameplay_Multiplayer_Public_Freeroam_Settings_Open,
       &Ui::VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu, "PublicRoom"},
      {&Handler::VMGameplay_Multiplayer_Public_Freeroam_RankedRaces_Settings_Back,
       &Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_Private_Freeroam_Settings_Open,
       &Ui::VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu, "PrivateRoom"},
      {&Handler::VMGameplay_Multiplayer_Private_Freeroam_RankedRaces_Settings_Back,
       &Ui::VelmoraGameplay_Multiplayer_Freeroam_Gameplay_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_Freeroam_Gameplay_Back, &Ui::VelmoraGameplay_Multiplayer_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_RankedRaces_Gameplay_Open,
       &Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_Public_RankedRaces_Settings_Open,
       &Ui::VelmoraGameplay_Multiplayer_Public_Freeroam_Ranked_Races_Preperation_Menu, "RankedRaces"},
      {&Handler::VMGameplay_Multiplayer_Public_Freeroam_RankedRaces_Settings_Back,
       &Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_Private_RankedRaces_Settings_Open,
       &Ui::VelmoraGameplay_Multiplayer_Private_Freeroam_Ranked_Races_Preperation_Menu, "PrivateRaces"},
      {&Handler::VMGameplay_Multiplayer_Private_Freeroam_RankedRaces_Settings_Back,
       &Ui::VelmoraGameplay_Multiplayer_RankedRaces_Gameplay_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_RankedRaces_Gameplay_Back, &Ui::VelmoraGameplay_Multiplayer_Menu, ""},
      {&Handler::VMGameplay_Multiplayer_Back, &Ui::VelmoraGameplayTypes_Menu, ""},
      {&Handler::VMGameplay_GameplayTypes_Back, &Ui::HomeMenu, ""},
  };
  int i = 0;
  for (const Step& s : steps) {
    // No frame is stepped between presses, so a handler must have switched its menus by the time
    // it returns.
    std::invoke(s.press, handler);
    EXPECT_EQ(Shown(), s.shown) << "step " << i;
    GameObject* back = ui->Multiplayer_Public_Freeroam_RankedRaces_Settings_BackButton.get();
    // The first character of "" is zero, so an empty key means the button must be hidden. The same
    // button object serves the public and the private preparation menu.
    EXPECT_EQ(back->activeSelf(), *s.backLabel != 0) << "step " << i;
    if (*s.backLabel) {
      EXPECT_EQ(backLabel->text, s.backLabel);
      EXPECT_EQ(backLabel->gameObject()->GetComponent<Text_Ref>()->label, s.backLabel);
      EXPECT_TRUE(backLabel->gameObject()->GetComponent<Text_Ref>()->GetTextNow);
    }
    EXPECT_EQ(ui->BlurBackground->activeSelf(), s.shown != &Ui::HomeMenu) << "step " << i;
    ++i;
  }
}

TEST_F(HomeMenus, SinglePlayerClearsTheMultiplayerFlagsAndRoomOpeningsDropCodeHandlers) {
  auto* profile = GameObject::Create("Profile")->AddComponent<PlayerDataProfile>();
  // Both flags start true, so the checks below fail unless opening single player really clears
  // them.
  profile->is_OnMultiplayerGameplay = profile->is_OnMultiplayerGameplayCheck = true;
  handler->VMGameplay_GameplayTypes_Open();
  handler->VMGameplay_SinglePlayer_Open();
  EXPECT_FALSE(profile->is_OnMultiplayerGameplay);
  EXPECT_FALSE(profile->is_OnMultiplayerGameplayCheck);

  auto* privateRoom = ui->Multiplayer_Private_Freeroam_Ranked_Races_Button->GetComponent<Button>();
  // The button gets one handler of each kind: one in the persistent list and one added from code.
  // Opening the room must empty the second list and leave the first at its size of 1.
  privateRoom->onClick.persistent.push_back({});
  privateRoom->onClick.AddListener([] {});
  handler->VMGameplay_Multiplayer_Private_Freeroam_Settings_Open();
  EXPECT_EQ(privateRoom->onClick.runtimeCount(), 0);
  EXPECT_EQ(privateRoom->onClick.persistent.size(), 1u) << "the document's handlers stay";
}

// The car leaves one second after the press, parented under the persistent profile; no car, a
// second press or a missing map start nothing.
TEST_F(HomeMenus, OpenMapHandsTheCarOverAfterOneSecondOnceAndOnlyWithACar) {
  auto* profile = GameObject::Create("Profile")->AddComponent<PlayerDataProfile>();
  // Without this the profile, and the car parented under it, would be destroyed with the old scene
  // and the last checks would read dead objects.
  DontDestroyOnLoad(profile->gameObject());
  auto* cars = GameObject::Create("Cars")->AddComponent<PlayerCarsMaster>();
  auto* tutorial = GameObject::Create("Tutorial")->AddComponent<Tutorial_Master>();
  tutorial->isFirstRaceTutorial = true;
  engine->Step(1.0f / 60.0f);

  handler->Environments_Load_ZIZ_Map();
  EXPECT_TRUE(ui->HomeMenu->activeSelf()) << "no active car: the home menu stays";
  // Longer than the one-second delay, so a departure started by mistake would show up as a load
  // request.
  Run(1.5f);
  EXPECT_EQ(engine->sceneLoadsRequested(), 0);

  GameObject* car = GameObject::Create("Car");
  cars->Player = car;
  // The car now exists, so the absent map is the only reason left to refuse. Clearing the cache
  // keeps an earlier lookup of the map from answering.
  Assets::SetRoot(dataDir + "/elsewhere");
  Resources::ClearCache();
  handler->Environments_Load_ZIZ_Map();
  EXPECT_TRUE(ui->HomeMenu->activeSelf()) << "no map scene: nothing to leave for";
  Assets::SetRoot(dataDir + "/assets");

  handler->Environments_Load_ZIZ_Map();
  handler->Environments_Load_ZIZ_Map();
  EXPECT_FALSE(ui->HomeMenu->activeSelf());
  EXPECT_FALSE(ui->HomeHeaderMenu->activeSelf());
  EXPECT_EQ(tutorial->GarageTutorialsIndx, 0) << "the first gameplay tutorial is armed";
  EXPECT_EQ(tutorial->newTutorialActive, 1);
  // The wait is checked on both sides of the one-second mark: nothing at 0.95 seconds, everything
  // at 1.05. The request, the change of scene and the move of the car all fall within that one
  // last step.
  Run(0.95f);
  EXPECT_EQ(engine->sceneLoadsRequested(), 0);
  EXPECT_FALSE(profile->Check_Get_Player_OnGameplay);
  engine->Step(0.1f);
  EXPECT_EQ(engine->sceneLoadsRequested(), 1) << "one load for two presses";
  EXPECT_TRUE(profile->Check_Get_Player_OnGameplay);
  EXPECT_EQ(engine->activeSceneName(), "DesertEnvironment");
  EXPECT_EQ(car->transform()->parent(), profile->transform()) << "the car came along";
  // Long enough for a timer left over from the second press to run out and ask for another load.
  Run(2.0f);
  EXPECT_EQ(engine->sceneLoadsRequested(), 1);
}
