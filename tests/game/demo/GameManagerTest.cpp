/*
 * Exercises GameManager on its own: state and panel switching, selection, pause, saving, scene
 * loading and fades. Most tests set its public fields and call a method directly, running frames
 * only where a load, a fade or polled input has to take effect. A scene load destroys the manager,
 * so an empty GameManager::instance serves as proof that the load happened, and gm must not be
 * used after it. Time scale, volume, bank and build scenes are static, and the fixture resets
 * them.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/demo/GameData.h"
#include "game/demo/GameManager.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {
constexpr const char* kCar = "Cars/PlayerCars/Velmora/Sandstorm";
}

// A manager with its ten panels and three car entries, in the race mode without a track, so
// nothing is spawned unless a test asks.
class GameManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Two build indices share one scene name, so a level can be started from index 1 without a
    // second scene. The active scene then reports index 0 whichever of them was loaded.
    SceneManager::SetBuildScenes({"TestGround", "TestGround"});
    GameData::bank = 0.0f;
    gm = GameObject::Create("Manager")->AddComponent<GameManager>();
    for (auto f : Fields()) {
      panels.push_back(GameObject::Create("Panel"));
      gm->uiPanels.*f = panels.back();
    }
    gm->cars = {{kCar}, {kCar}, {kCar}};
    gm->gameLevels = {"Circuit", "Circuit reversed"};
  }
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    AudioListener::SetVolume(1.0f);
    SceneManager::SetBuildScenes({});
    EngineFixture::TearDown();
  }
  // The order here fixes the panel numbers that Shown returns and the tests expect: 0 is the main
  // menu, 5 the starting grid, 9 the replay.
  static std::array<Ref<GameObject> GameManager::UIPanels::*, 10> Fields() {
    using P = GameManager::UIPanels;
    return {&P::mainmenuPanel, &P::vehicleSelectPanel, &P::trackSelectPanel, &P::customizePanel,
            &P::settingsPanel, &P::startingPanel,      &P::racePanel,        &P::pausePanel,
            &P::completePanel, &P::replayPanel};
  }
  // Index of the one active panel, -1 for none, -2 for more than one.
  int Shown() const {
    int shown = -1;
    for (size_t i = 0; i < panels.size(); ++i)
      if (panels[i] && panels[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    // Once a second active panel has turned the result into -2, further ones keep it there,
    // because only -1 accepts an index.
    return shown;
  }

  GameManager* gm = nullptr;
  std::vector<Ref<GameObject>> panels;
};

TEST_F(GameManagerTest, EachStateShowsItsPanelAndHidesTheRest) {
  // The four selection and settings states show no panel at all, even though panels exist for
  // them.
  const std::pair<GameState, int> table[] = {
      {GameState::MainMenu, 0},     {GameState::VehicleSelect, -1}, {GameState::TrackSelect, -1},
      {GameState::Customize, -1},   {GameState::Settings, -1},      {GameState::StartingGrid, 5},
      {GameState::Racing, 6},       {GameState::Paused, 7},         {GameState::Complete, 8},
      {GameState::Replay, 9},
  };
  for (auto [state, panel] : table) {
    gm->SwitchGameState(state);
    EXPECT_EQ(Shown(), panel) << static_cast<int>(state);
  }
  // An absent panel is left alone.
  Destroy(panels[6].get());
  Run(0.02f);
  gm->SwitchGameState(GameState::Racing);
  EXPECT_EQ(Shown(), -1);
}

TEST_F(GameManagerTest, SelectionsWrapAtBothEnds) {
  // Three cars have ids 0 to 2, so the step after 2 leads to 0.
  gm->curCarId = 2;
  gm->NextCar();
  EXPECT_EQ(gm->curCarId, 0);
  EXPECT_TRUE(gm->carChanged);
  gm->PrevCar();
  EXPECT_EQ(gm->curCarId, 2);

  gm->gameState = GameState::MainMenu;
  // In the menu the arrows choose a level. With two levels the index runs from 1 to 2 and skips 0,
  // the menu's own scene.
  gm->gameIndex = 1;
  gm->PreviousArrow();
  EXPECT_EQ(gm->gameIndex, 2);
  gm->NextArrow();
  EXPECT_EQ(gm->gameIndex, 1);

  // In the vehicle screen the same arrows step through the cars, and prevCarId keeps the one just
  // left.
  gm->gameState = GameState::VehicleSelect;
  gm->curCarId = 0;
  gm->PreviousArrow();
  EXPECT_EQ(gm->curCarId, 2);
  EXPECT_EQ(gm->prevCarId, 0);

  // Each row is value, count and result. A value at or past the count goes to 0 and a negative one
  // to the last index, so -1 of 3 becomes 2; a count of 0 gives 0 either way.
  const std::array<std::array<int, 3>, 6> loop = {{{3, 3, 0}, {-1, 3, 2}, {1, 3, 1}, {1, 0, 0}, {-1, 0, 0}, {5, 1, 0}}};
  for (auto [value, max, expected] : loop) {
    int v = value;
    GameManager::LoopVal(v, max);
    EXPECT_EQ(v, expected) << value << " of " << max;
  }
  // An empty list keeps the id a valid index instead of -1.
  gm->tracks.clear();
  gm->curTrackId = 0;
  gm->PrevTrack();
  EXPECT_EQ(gm->curTrackId, 0);
}

TEST_F(GameManagerTest, PausingTwiceReturnsToTheRaceWithTimeAndVolume) {
  Run(0.05f);
  gm->SwitchGameState(GameState::Racing);
  // A volume other than full shows that resuming restores the level from before the pause and not
  // simply 1.
  AudioListener::SetVolume(0.7f);
  gm->PauseResume();
  EXPECT_EQ(gm->gameState, GameState::Paused);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  EXPECT_EQ(Shown(), 7);
  gm->PauseResume();
  EXPECT_EQ(gm->gameState, GameState::Racing);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);

  // Pausing needs both the Racing state and the in-game mode; each is missing once here, and the
  // state then stays as it was.
  gm->SwitchGameState(GameState::StartingGrid);
  gm->PauseResume();
  EXPECT_EQ(gm->gameState, GameState::StartingGrid);
  gm->gameMode = CarsGameMode::MainMenu;
  gm->SwitchGameState(GameState::Racing);
  gm->PauseResume();
  EXPECT_EQ(gm->gameState, GameState::Racing);
}

TEST_F(GameManagerTest, BackLeadsOutOfEachScreen) {
  PlayerPrefs::SetInt("carIndex", 1);
  struct Case {
    GameState from, to;
  };
  // Used by the Settings case only. The two cases before it leave the value alone, so it still
  // leads to TrackSelect.
  gm->previousState = GameState::TrackSelect;
  const Case cases[] = {{GameState::TrackSelect, GameState::MainMenu},
                        {GameState::Customize, GameState::VehicleSelect},
                        {GameState::Settings, GameState::TrackSelect},
                        {GameState::Complete, GameState::Complete}};
  for (const Case& c : cases) {
    gm->SwitchGameState(c.from);
    gm->Back();
    EXPECT_EQ(gm->gameState, c.to) << static_cast<int>(c.from);
  }
  // Car 2 was only looked at and never stored, so going back drops it for the stored car 1.
  gm->curCarId = 2;
  gm->SwitchGameState(GameState::VehicleSelect);
  gm->Back();
  EXPECT_EQ(gm->gameState, GameState::MainMenu);
  EXPECT_EQ(gm->curCarId, 1) << "the stored car comes back";
  EXPECT_TRUE(gm->carChanged);
  EXPECT_EQ(Shown(), 0);

  // From the main menu there is no screen left to return to, so Back asks the engine to quit.
  gm->Back();
  Run(0.02f);
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(GameManagerTest, SettingsRemembersWhereItWasOpened) {
  gm->SwitchGameState(GameState::VehicleSelect);
  gm->UI_Settings();
  EXPECT_EQ(gm->gameState, GameState::Settings);
  gm->UI_Settings();
  EXPECT_EQ(gm->gameState, GameState::VehicleSelect);
}

TEST_F(GameManagerTest, ChoicesAreStoredAndReadBack) {
  LogCapture log;
  gm->gameMode = CarsGameMode::InGame;
  gm->gameIndex = 1;
  gm->curCarId = 2;
  gm->curTrackId = 1;
  GameData::bank = 4000.0f;
  gm->SaveData();
  EXPECT_TRUE(log.Contains("Data Saved!"));

  auto* other = GameObject::Create("Other")->AddComponent<GameManager>();
  other->gameMode = CarsGameMode::MainMenu;
  // Cleared so that the 4000 checked below can only come from the stored data.
  GameData::bank = 0.0f;
  other->LoadData();
  EXPECT_EQ(other->gameModeId, 1);
  EXPECT_EQ(other->gameMode, CarsGameMode::InGame);
  EXPECT_EQ(other->gameIndex, 1);
  EXPECT_EQ(other->curCarId, 2);
  EXPECT_EQ(other->curTrackId, 1);
  EXPECT_EQ(GameData::bank, 4000.0f);
  EXPECT_TRUE(log.Contains("Game Mode Loaded: 1"));
  EXPECT_TRUE(log.Contains("Data Loaded!"));

  // The menu scene ignores the stored mode, so a race left by closing the window still opens the menu.
  auto* menu = GameObject::Create("Menu")->AddComponent<GameManager>();
  menu->gameMode = CarsGameMode::MainMenu;
  // The manager above also started as MainMenu and did take over the stored race mode; this flag
  // is what keeps the mode as it was set.
  menu->debugGameLoad = true;
  menu->LoadData();
  EXPECT_EQ(menu->gameMode, CarsGameMode::MainMenu);

  // Clearing is partial: the level choice goes while the car choice stays.
  gm->ClearData();
  EXPECT_FALSE(PlayerPrefs::HasKey("gameIndex"));
  EXPECT_TRUE(PlayerPrefs::HasKey("carIndex"));
  int kept = 9;
  // A missing key leaves the variable at the value it had, so callers can preset a default.
  GameManager::LoadInt("gameIndex", kept);
  EXPECT_EQ(kept, 9);
}

TEST_F(GameManagerTest, StartGameStoresTheChoiceAndLoadsTheLevel) {
  gm->gameMode = CarsGameMode::MainMenu;
  Run(0.05f);
  gm->gameIndex = 1;
  gm->StartGame();
  // State, loading flag and stored mode change within the call itself; the scene is replaced only
  // when the next frames run.
  EXPECT_EQ(gm->gameState, GameState::StartingGrid);
  EXPECT_TRUE(gm->gameIsLoading);
  EXPECT_EQ(PlayerPrefs::GetInt("gameMode"), 1);
  Run(0.02f);
  EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 0);
  EXPECT_FALSE(GameManager::instance) << "the level replaced the menu scene";
}

TEST_F(GameManagerTest, AStoredLevelOutsideTheBuildDoesNotHideTheMenu) {
  LogCapture log;
  gm->gameMode = CarsGameMode::MainMenu;
  gm->SwitchGameState(GameState::MainMenu);
  // Only indices 0 and 1 exist. The level is checked before the state changes, so the menu panel
  // is not hidden for a load that cannot happen.
  gm->gameIndex = 5;
  gm->StartGame();
  EXPECT_EQ(gm->gameState, GameState::MainMenu);
  EXPECT_FALSE(gm->gameIsLoading);
  EXPECT_TRUE(log.Contains("no level at build index 5"));
}

TEST_F(GameManagerTest, ExitThroughTheFadeLoadsTheMenuWhenBlack) {
  auto* fade = GameObject::Create("Fade")->AddComponent<Image>();
  fade->color.a = 0.0f;
  gm->screenFade = fade;
  gm->fadeOnExit = true;
  // At twice this speed the alpha rises by 1 per second: about 0.5 after the first run, and full
  // before the second one ends.
  gm->fadeSpeed = 0.5f;
  Run(0.05f);
  gm->SwitchGameState(GameState::Paused);
  Time::SetTimeScale(0.0f);
  gm->Exit();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("gameMode", -1), 0);
  Run(0.5f);
  EXPECT_GT(fade->color.a, 0.4f);
  EXPECT_TRUE(GameManager::instance);
  Run(0.6f);
  EXPECT_FALSE(GameManager::instance) << "black after 1 s at twice the fade speed, then the menu loads";
  EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 0);
}

TEST_F(GameManagerTest, FadeOutAtStartClearsTheScreen) {
  auto* fade = GameObject::Create("Fade")->AddComponent<Image>();
  fade->color.a = 0.0f;
  gm->screenFade = fade;
  gm->fadeOnStart = true;
  Run(1.0f / 60.0f);
  // The start-up fade first sets the alpha to 1 and then lowers it by 0.5 per second, so one frame
  // leaves 1 - 0.5/60 = 0.99. After about 2 s it is clear.
  EXPECT_GT(fade->color.a, 0.98f);
  Run(1.0f);
  EXPECT_NEAR(fade->color.a, 0.5f, 0.05f);
  Run(1.2f);
  EXPECT_LE(fade->color.a, 0.0f);
}

TEST_F(GameManagerTest, CarIdsOutsideTheListSpawnNothing) {
  LogCapture log;
  // One id past the three entries and one below zero; neither may index the list.
  gm->SpawnCar(7);
  gm->SpawnCar(-1);
  EXPECT_FALSE(gm->curCar);
  EXPECT_TRUE(log.Contains("no demo car 7"));
  gm->SpawnCar(1);
  Run(0.02f);
  ASSERT_TRUE(gm->curCar);
  EXPECT_NE(gm->currentCar(), nullptr);
}

TEST_F(GameManagerTest, RestartFromPauseReloadsTheSceneAtFullSpeed) {
  // Restart reloads the active scene, so a real one is loaded first. That load removes the
  // fixture's manager, hence the new one.
  SceneManager::LoadScene(0);
  Run(0.02f);
  gm = GameObject::Create("Manager")->AddComponent<GameManager>();
  Run(0.05f);
  gm->SwitchGameState(GameState::Racing);
  gm->PauseResume();
  gm->Restart();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(gm->gameState, GameState::Racing);
  Run(0.02f);
  // The manager was created by hand and is not part of the scene, so it is gone after the reload,
  // while the scene's own ground is there again.
  EXPECT_FALSE(GameManager::instance);
  EXPECT_NE(engine->FindByPath("Asphalt"), nullptr);
}

TEST_F(GameManagerTest, AFadeImageThatGoesAwayStillLeadsToTheMenu) {
  auto* fade = GameObject::Create("Fade")->AddComponent<Image>();
  gm->screenFade = fade;
  gm->fadeOnExit = true;
  Run(0.05f);
  gm->Exit();
  Run(0.2f);
  // Removed in the middle of the fade, when the alpha can no longer reach black; the exit must
  // finish without it.
  Destroy(fade->gameObject());
  Run(0.05f);
  EXPECT_FALSE(GameManager::instance);
  EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 0);

  gm = GameObject::Create("Manager")->AddComponent<GameManager>();
  gm->fadeOnExit = true;
  gm->Exit();
  Run(0.02f);
  EXPECT_FALSE(GameManager::instance) << "no fade image: straight to the menu";
}

TEST_F(GameManagerTest, APadButtonCountsAsAnyKeyOnTheGrid) {
  Gamepad& pad = Input::current()->ConnectGamepad(5, "Grid Pad");
  pad.buttons[Gamepad::East] = true;  // held over the load from the menu: not a new press
  Run(0.1f);
  EXPECT_FALSE(gm->gameHasStarted);
  Input::current()->FindGamepad(5)->buttons[Gamepad::East] = false;
  Run(0.05f);
  // Another button pressed after the first was released counts as a new press. The pad is looked
  // up by id again after each run instead of keeping the earlier reference.
  Input::current()->FindGamepad(5)->buttons[Gamepad::North] = true;
  Run(0.05f);
  EXPECT_TRUE(gm->gameHasStarted);
  Input::current()->Disconnect(5);
}
