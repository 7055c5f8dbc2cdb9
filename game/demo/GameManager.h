/*
 * Declares the component that holds the demo's current state and choices, along with the methods
 * that change them. Other components reach it through instance and check it for null first:
 * ReplayManager reads gameState to hold back its replay key during a pause, and ReplayPanelSwitch
 * calls SwitchGameState to move between Racing and Replay. The methods a menu can trigger take no
 * arguments and are listed by name as actions, while the per-frame steps and the fade data are
 * private.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/demo/CarsGameMode.h"
#include "game/demo/DriftScoreCounter.h"
#include "game/demo/GameState.h"

namespace velmora {

// These types appear below only behind a pointer, a Ref or a shared_ptr, so a declaration is
// enough. DriftScoreCounter, CarsGameMode and GameState are held by value and need their headers.
class Car;
class CarCamera;
class DepthOfField;
class Image;
class SceneLoad;
class Text;
class Track;

// The demo's flow: menu, car and level choice, the race start, pause, restart and exit with
// screen fades, and the choices kept in the preference store.
class GameManager : public Component {
 public:
  // A car this far below the grid has left the circuit's ground and is put back on the grid.
  static constexpr float kFallenDepth = 50.0f;

  // The ten screen panels; absent ones are left alone.
  struct UIPanels {
    // The panels stand in the order of the GameState values, from MainMenu at 0 to Replay at 9.
    // Keep the two in step when a state is added.
    Ref<GameObject> mainmenuPanel, vehicleSelectPanel, trackSelectPanel, customizePanel, settingsPanel,
        startingPanel, racePanel, pausePanel, completePanel, replayPanel;
    VELMORA_FIELDS(UIPanels, mainmenuPanel, vehicleSelectPanel, trackSelectPanel, customizePanel, settingsPanel,
                   startingPanel, racePanel, pausePanel, completePanel, replayPanel)
    void UpdateUI() {}
  };

  // Preference keys.
  struct DataStrings {
    // The text is what identifies a stored value, so changing a literal leaves values saved under
    // the old one unread.
    static constexpr const char* gameMode = "gameMode";
    static constexpr const char* gameIndex = "gameIndex";
    static constexpr const char* carIndex = "carIndex";
    static constexpr const char* trackIndex = "trackIndex";
    static constexpr const char* gameBank = "gameBank";
  };

  // Inline, so every source file that includes this header shares one reference.
  static inline Ref<GameManager> instance;

  UIPanels uiPanels;
  Ref<Text> optionSelection, selection;
  std::vector<std::string> gameLevels;
  // Templates to instantiate, unlike tracks below, which refers to Track components directly.
  std::vector<TemplateRef> cars;
  std::vector<Ref<Track>> tracks;
  CarsGameMode gameMode = CarsGameMode::InGame;
  // A fresh manager counts as racing, with MainMenu as the state before it. ReplayPanelSwitch
  // opens the replay panel only from Racing.
  GameState gameState = GameState::Racing;
  bool keyboardInput = true;
  int curCarId = 0, prevCarId = 0, curTrackId = 0;
  Ref<GameObject> curCar, curTrack;
  bool carChanged = false, trackChanged = false;
  int gameIndex = 0;
  bool debugGameLoad = false;
  bool gameIsLoading = false, gameHasStarted = false, introIsOver = false;
  DriftScoreCounter driftScore;
  GameState previousState = GameState::MainMenu;
  int gameModeId = 0;
  float previousVolume = 1.0f;
  bool fadeOnStart = false, fadeOnExit = false;
  Ref<Image> screenFade;
  float fadeSpeed = 0.5f;
  int selectionId = 0;
  float inputAxisHor = 0.0f, inputAxisVer = 0.0f;

  // A new field has to be named here to be treated like the others. The two input axes, instance
  // and the private members are left out.
  VELMORA_FIELDS(GameManager, uiPanels, optionSelection, selection, gameLevels, cars, tracks, gameMode, gameState,
                 keyboardInput, curCarId, prevCarId, curTrackId, curCar, curTrack, carChanged, trackChanged,
                 gameIndex, debugGameLoad, gameIsLoading, gameHasStarted, introIsOver, driftScore, previousState,
                 gameModeId, previousVolume, fadeOnStart, fadeOnExit, screenFade, fadeSpeed, selectionId)

  VELMORA_ACTIONS(GameManager, StartGame, Restart, Exit, QuitGame, Back, PauseResume, UI_VehicleSelect,
                  UI_TrackSelect, UI_Customize, UI_Settings, NextArrow, PreviousArrow, NextCar, PrevCar, NextTrack,
                  PrevTrack, CycleVehicles, CycleTracks, SaveData, LoadData, ClearData)

  GameManager();
  ~GameManager() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The argument-free methods named in VELMORA_ACTIONS must keep their names in step with that
  // list. SpawnCar and SwitchGameState take an argument and are not in it.
  void StartGame();
  void Restart();
  void Exit();
  void QuitGame();
  void Back();
  void PauseResume();
  void UI_VehicleSelect();
  void UI_TrackSelect();
  void UI_Customize();
  void UI_Settings();
  void NextArrow();
  void PreviousArrow();
  void NextCar();
  void PrevCar();
  void NextTrack();
  void PrevTrack();
  void SpawnCar(int id);
  // Also called from outside the class, by ReplayPanelSwitch, with Replay and Racing.
  void SwitchGameState(GameState state);
  void UpdatePanels();
  void CycleVehicles();
  void CycleTracks();
  // The result comes back through value, so the caller's own variable changes.
  static void LoopVal(int& value, int max);
  void SaveData();
  void LoadData();
  void ClearData();
  static void LoadInt(const std::string& key, int& value);
  static void LoadFloat(const std::string& key, float& value);
  Car* currentCar() const;
  static std::string PickerName(const Car* car);
  Track* currentTrack() const;
  void LoadTrack() {}

 private:
  void SpawnChangedCar();
  void PlaceCarOnGrid();
  void ReturnFallenCar();
  void MenuNavigation();
  void KeyboardStart();
  void AnyKeyStart();
  void HoldBeforeStart();
  void FirstStartedFrame();
  void DriftStep();
  void MenuKeys();
  void FadeStep();
  void LoadingStep();
  void FadeOut(float speed);
  void FadeToBlack(float speed, int buildIndex);
  void ResumeWhenPaused();
  void SetCameraIntro(bool intro);

  enum class Fade { None, Out, ToBlack };
  // Starts as None, so no fade is pending on a new manager.
  Fade fade_ = Fade::None;
  float fadeRate_ = 0.0f;
  int fadeTarget_ = 0;
  // A shared_ptr can hold the merely declared SceneLoad, because its deleter is fixed where the
  // object is created.
  std::shared_ptr<SceneLoad> load_;
  Ref<CarCamera> demoCamera_;
  Ref<DepthOfField> depthOfField_;
};

}  // namespace velmora
