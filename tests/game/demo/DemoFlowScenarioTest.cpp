/*
 * Plays the launched demo through key events, button clicks and a teleported car, then reads back
 * game state, panels, clock and stored preferences. Each test starts in the menu; those that need
 * the circuit press Enter, wait for the scene to load and press another key to leave the starting
 * grid. The manager belongs to the scene, so it is looked up again through gm() after a load.
 * Input, time scale, build scenes and the bank are static state that SetUp and TearDown reset
 * between them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/platform/InputEvents.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/demo/CompetitorTrigger.h"
#include "game/demo/DemoLauncher.h"
#include "game/demo/GameData.h"
#include "game/demo/GameManager.h"
#include "game/demo/ReplayManager.h"
#include "game/demo/Track.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/ScenarioScript.h"
#include "engine/core/Log.h"
#include "game/cars/physics/CarController.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

// The demo as a player meets it, headless: menu, start, the grid, a lap, pause, and back.
class DemoFlowScenario : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    InputEvents::Clear();
    ScriptedInput::ClearAll();
    GameData::bank = 0.0f;
    ASSERT_TRUE(DemoLauncher::Launch());
    Run(0.5f);
  }
  // A test that fails while paused would leave the time scale at 0, so it is restored here along
  // with the input and the scene list.
  void TearDown() override {
    ScriptedInput::ClearAll();
    Time::SetTimeScale(1.0f);
    SceneManager::SetBuildScenes({});
    EngineFixture::TearDown();
  }
  // Press and release are both queued before a single frame runs, so the key must be noticed from
  // its events; it is no longer held afterwards.
  void Tap(const char* key) {
    InputEvent e;
    e.scancode = Keyboard::ScancodeOf(key);
    e.type = InputEvent::Type::KeyDown;
    InputEvents::Push(e);
    e.type = InputEvent::Type::KeyUp;
    InputEvents::Push(e);
    Run(1.0f / 60.0f);
  }
  // A path that does not exist also counts as not shown. A negative check therefore passes on a
  // renamed panel, and needs a positive check of the same path elsewhere to mean anything.
  bool Shown(const char* path) const {
    GameObject* o = engine->FindByPath(path);
    return o && o->activeInHierarchy();
  }
  // A failed ASSERT returns from this helper only, and the calling test goes on.
  void Click(const char* path) {
    GameObject* o = engine->FindByPath(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->GetComponent<Button>()->Click()) << path;
    Run(1.0f / 60.0f);
  }
  // Fetched anew on each call, because loading a scene replaces the manager and a pointer kept
  // across the load would dangle.
  GameManager* gm() const { return GameManager::instance.get(); }
  // Yaw is in degrees about the vertical axis. Velocity is cleared so that no speed is carried
  // over from the last place, and the half second that follows gives physics time to report the
  // gates the car now stands in.
  void Teleport(const glm::vec3& p, float yaw) {
    auto* body = gm()->curCar->GetComponent<RigidBody>();
    body->SetPosition(p);
    body->SetRotation(glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
    body->SetVelocity(glm::vec3(0));
    Run(0.5f);
  }
};

TEST_F(DemoFlowScenario, MenuStartAnyKeyALapPauseAndBackToTheMenu) {
  // The menu with the car on show.
  ASSERT_NE(gm(), nullptr);
  EXPECT_EQ(SceneManager::activeSceneName(), "DemoMenu");
  EXPECT_EQ(gm()->gameMode, CarsGameMode::MainMenu);
  EXPECT_TRUE(Shown("DemoCanvas/MainMenuPanel"));
  ASSERT_TRUE(gm()->curCar);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::main()->cullingMask & (1 << Layers::NameToLayer("Minimap")), 0)
      << "the car's minimap arrow is the minimap's alone";
  // These two labels belong to the menu scene and may be read only until Enter loads the circuit.
  auto* option = engine->FindByPath("DemoCanvas/MainMenuPanel/SelectionBox/OptionSelection")->GetComponent<Text>();
  auto* selection = engine->FindByPath("DemoCanvas/MainMenuPanel/SelectionBox/Selection")->GetComponent<Text>();
  EXPECT_EQ(option->text, "SELECT CAR");
  EXPECT_EQ(selection->text, "Velmora Sandstorm");
  Tap("rightArrow");
  Run(0.5f);  // the drift build switches to its set 0.35 s after it is made
  EXPECT_EQ(selection->text, "Velmora Sandstorm Drift") << "the second car is the drift build";
  Tap("rightArrow");
  Run(0.2f);
  EXPECT_EQ(selection->text, "Arvik Pell 1.4");
  // Two steps back pass over the drift build and return to the first car.
  Tap("leftArrow");
  Tap("leftArrow");
  Run(0.2f);
  EXPECT_EQ(selection->text, "Velmora Sandstorm");
  Tap("downArrow");
  EXPECT_EQ(option->text, "SELECT TRACK");
  EXPECT_EQ(selection->text, "Velmora Park Circuit");
  Tap("rightArrow");
  EXPECT_EQ(gm()->gameIndex, 1) << "one level: the choice wraps onto itself";

  // Enter fades to black and loads the circuit.
  Tap("enter");
  // The state changes at once, while the scene itself follows only after the fade.
  EXPECT_EQ(gm()->gameState, GameState::StartingGrid);
  Run(1.0f);
  EXPECT_EQ(SceneManager::activeSceneName(), "DemoCircuit");
  ASSERT_NE(gm(), nullptr);
  EXPECT_EQ(gm()->gameMode, CarsGameMode::InGame);
  EXPECT_EQ(gm()->gameState, GameState::StartingGrid);
  EXPECT_TRUE(Shown("DemoCanvas/StartingPanel"));
  EXPECT_FALSE(Shown("DemoCanvas/RacePanel"));
  ASSERT_TRUE(gm()->curCar);
  GameObject* car = gm()->curCar.get();
  // The grid place is 14 m before the finish line at x = 0 and 2.5 m to the side of the centre
  // line at z = -70.
  EXPECT_LT(glm::distance(car->transform()->position(), glm::vec3(-14, 0.35f, -72.5f)), 1.0f);
  ASSERT_TRUE(CarController::instance);
  EXPECT_TRUE(CarController::instance->disableInput);
  auto* timer = car->GetComponent<CompetitorTrigger>();
  ASSERT_NE(timer, nullptr);

  // Any key starts the race.
  Tap("space");
  EXPECT_EQ(gm()->gameState, GameState::Racing);
  EXPECT_TRUE(Shown("DemoCanvas/RacePanel"));
  EXPECT_FALSE(Shown("DemoCanvas/StartingPanel"));
  EXPECT_FALSE(CarController::instance->disableInput);

  // A lap through the finish, both sectors and the finish again.
  Teleport({0, 0.5f, -70}, 90);
  EXPECT_EQ(timer->GetRaceLap(), 1);
  EXPECT_TRUE(timer->running);
  Teleport({150, 0.5f, 0}, 0);
  Teleport({-150, 0.5f, 0}, 180);
  Teleport({-10, 0.5f, -70}, 90);
  Teleport({0, 0.5f, -70}, 90);
  EXPECT_EQ(timer->GetRaceLap(), 2);
  EXPECT_TRUE(timer->lastLapStored);
  // About four half-second stops lie between the two finish crossings, so the lap lasts near 2 s;
  // 1.5 leaves room for when the gates are noticed.
  EXPECT_GT(timer->lastTime, 1.5f);
  EXPECT_EQ(GameData::bank, 2000.0f);

  // F4 plays the replay with its panel; F4 again drives on.
  Tap("f4");
  Run(0.1f);
  EXPECT_EQ(gm()->gameState, GameState::Replay);
  EXPECT_TRUE(Shown("DemoReplay/ReplayPanel"));
  EXPECT_FALSE(Shown("DemoCanvas/RacePanel"));
  Tap("f4");
  Run(0.1f);
  EXPECT_EQ(gm()->gameState, GameState::Racing);
  EXPECT_FALSE(Shown("DemoReplay/ReplayPanel"));
  EXPECT_EQ(timer->GetRaceLap(), 2) << "the replay and the car put back after it count no lap";
  // Escape leaves the replay too, back to the driving rather than the menu.
  Tap("f4");
  Run(0.1f);
  ASSERT_EQ(gm()->gameState, GameState::Replay);
  Tap("escape");
  Run(0.1f);
  EXPECT_EQ(gm()->gameState, GameState::Racing);
  EXPECT_FALSE(Shown("DemoReplay/ReplayPanel"));
  EXPECT_EQ(SceneManager::activeSceneName(), "DemoCircuit");
  // Had the replay passed through the gates as a real lap, the bank would have grown by another
  // 2000.
  EXPECT_EQ(GameData::bank, 2000.0f);

  // Pause and resume from the panels.
  Click("DemoCanvas/RacePanel/PauseButton");
  EXPECT_EQ(gm()->gameState, GameState::Paused);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown("DemoCanvas/PausePanel"));
  Click("DemoCanvas/PausePanel/ResumeButton");
  EXPECT_EQ(gm()->gameState, GameState::Racing);
  EXPECT_EQ(Time::timeScale(), 1.0f);

  // Under the pause the replay keys wait: the clock and the sound stay held.
  Click("DemoCanvas/RacePanel/PauseButton");
  // Two presses would open and close a replay again, so the checks below look at what such a round
  // trip would disturb: the held clock and the muted sound.
  Tap("f4");
  Tap("f4");
  Run(0.1f);
  EXPECT_EQ(gm()->gameState, GameState::Paused);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  EXPECT_TRUE(Shown("DemoCanvas/PausePanel"));
  EXPECT_FALSE(ReplayManager::instance->ReplayActive());
  Click("DemoCanvas/PausePanel/ResumeButton");
  EXPECT_EQ(Time::timeScale(), 1.0f);

  // Exit from the pause panel fades back to the menu, which stays a menu.
  Click("DemoCanvas/RacePanel/PauseButton");
  Click("DemoCanvas/PausePanel/ExitButton");
  // Leaving from the pause must release the clock before the menu loads, or the menu would inherit
  // a time scale of 0.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // The default of -1 tells a missing key from a stored 0, which is the menu mode.
  EXPECT_EQ(PlayerPrefs::GetInt("gameMode", -1), 0);
  Run(1.2f);
  EXPECT_EQ(SceneManager::activeSceneName(), "DemoMenu");
  ASSERT_NE(gm(), nullptr);
  EXPECT_EQ(gm()->gameState, GameState::MainMenu);
  EXPECT_TRUE(Shown("DemoCanvas/MainMenuPanel"));
  EXPECT_EQ(PlayerPrefs::GetFloat("gameBank"), 2000.0f);
}

TEST_F(DemoFlowScenario, AMenuOpenedAfterARaceWasLeftByClosingTheWindowIsStillAMenu) {
  // Mode 1 is the race. It is what stays stored when the menu was never reached again, and loading
  // scene 0 then opens the menu with it in place.
  PlayerPrefs::SetInt("gameMode", 1);
  SceneManager::LoadScene(0);
  Run(0.5f);
  ASSERT_NE(gm(), nullptr);
  EXPECT_EQ(gm()->gameMode, CarsGameMode::MainMenu);
  EXPECT_TRUE(Shown("DemoCanvas/MainMenuPanel"));
}

TEST_F(DemoFlowScenario, EscapeOnTheCircuitReturnsToTheMenuAndInTheMenuQuits) {
  Tap("enter");
  Run(1.0f);
  // Any key leaves the grid, here one that is also used for driving.
  Tap("w");
  ASSERT_EQ(gm()->gameState, GameState::Racing);
  Tap("escape");
  Run(1.2f);
  EXPECT_EQ(SceneManager::activeSceneName(), "DemoMenu");
  Tap("escape");
  Run(0.05f);
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(DemoFlowScenario, AStoredCarBeyondTheListStillPutsACarOnTheGrid) {
  // One index lies above its list and the other below zero, so both ends of the range are covered;
  // each must come back as 0.
  PlayerPrefs::SetInt("carIndex", 7);
  PlayerPrefs::SetInt("trackIndex", -3);
  Tap("enter");
  Run(1.0f);
  ASSERT_NE(gm(), nullptr);
  EXPECT_EQ(gm()->curCarId, 0);
  EXPECT_EQ(gm()->curTrackId, 0);
  EXPECT_TRUE(gm()->curCar);
}

// Off the circuit's ground the car would fall for ever: far below the grid it is put back there.
TEST_F(DemoFlowScenario, ACarFallenOffTheCircuitIsPutBackOnTheGrid) {
  Tap("enter");
  Run(1.0f);
  Tap("w");
  ASSERT_EQ(gm()->gameState, GameState::Racing);
  // Taken before the teleport, as the reference for where the car has to return.
  const glm::vec3 grid = Track::instance->start.front()->transform()->position();
  Teleport({900, -20, 900}, 0);  // beyond the ground, falling
  Run(5.0f);
  const glm::vec3 at = gm()->curCar->transform()->position();
  EXPECT_LT(glm::length(glm::vec2(at.x - grid.x, at.z - grid.z)), 5.0f);
  EXPECT_GT(at.y, grid.y - 5.0f);
  // Five seconds of free fall under ordinary gravity would reach about 49 m/s, so staying under 20
  // shows that the fall was broken off.
  EXPECT_LT(glm::length(gm()->curCar->GetComponent<RigidBody>()->velocity()), 20.0f);
}

// Driven flat out off the circuit, the car meets the barrier at the ground's edge and stays on
// the ground.
TEST_F(DemoFlowScenario, TheBarrierAtTheGroundsEdgeKeepsTheCarOnIt) {
  Tap("enter");
  Run(1.0f);
  Tap("w");
  ASSERT_EQ(gm()->gameState, GameState::Racing);
  // Facing +z from 110, the car has 50 m to go to the ground's edge at 160.
  Teleport({0, 0.5f, 110}, 0);
  CarController* hub = CarController::instance.get();
  ASSERT_NE(hub, nullptr);
  // With AiInput set, the throttle written to the hub drives the car in place of a pressed key.
  hub->AiInput = true;
  hub->_ThrottleAxis = 1.0f;
  Run(6.0f);
  const glm::vec3 at = gm()->curCar->transform()->position();
  EXPECT_LT(at.z, 160.0f) << "the ground ends 160 m out";
  EXPECT_GT(at.y, -1.0f);
}

// A scripted state beyond the last one is refused: the panels stay as they were.
TEST_F(DemoFlowScenario, AScriptedStateOutOfRangeIsRefused) {
  Tap("enter");
  Run(1.0f);
  Tap("w");
  ASSERT_EQ(gm()->gameState, GameState::Racing);
  LogCapture said;
  std::string error;
  // Both commands are due at time 0, one above the range and one below it, so a single short run
  // tries both.
  auto script = ScenarioScript::Parse("0 set GameManager.gameState 42\n0 set GameManager.gameState -1\n", "s", error);
  ASSERT_TRUE(script) << error;
  std::ostringstream out;
  script->Attach(out);
  Run(0.1f);
  EXPECT_EQ(gm()->gameState, GameState::Racing);
  EXPECT_TRUE(Shown("DemoCanvas/RacePanel"));
  EXPECT_TRUE(said.Contains("GameManager.gameState 42 is not one of its values"));
}
