/*
 * Runs the demo's menu and race flow: it spawns the chosen car, switches panels, fades between
 * scenes and stores the player's choices. Start loads the stored mode and enters either the menu
 * or the starting grid; Update then advances fades, spawning, input and the race in a fixed order.
 * Selection methods mostly change an index and raise carChanged, which the next Update turns into
 * a spawn. A scene change carries its choices through PlayerPrefs: SaveData writes them before the
 * load and LoadData reads them in the next scene's Start.
 */
#include "game/demo/GameManager.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioListener.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/MotionBlur.h"
#include "engine/ui/Animator.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/demo/CarCamera.h"
#include "game/demo/CarUI.h"
#include "game/demo/CompetitorTrigger.h"
#include "game/demo/GameData.h"
#include "game/demo/ReplayManager.h"
#include "game/demo/Track.h"
#include "game/cars/physics/Car.h"
#include "game/cars/configs/CarConfiguration.h"
#include "game/cars/physics/CarController.h"

namespace velmora {
namespace {

using PanelField = Ref<GameObject> GameManager::UIPanels::*;
using P = GameManager::UIPanels;

// UpdatePanels walks this list, so a panel missing from it would be neither shown nor hidden by a
// state change.
constexpr std::array<PanelField, 10> kPanels = {
    &P::mainmenuPanel, &P::vehicleSelectPanel, &P::trackSelectPanel, &P::customizePanel, &P::settingsPanel,
    &P::startingPanel, &P::racePanel,          &P::pausePanel,       &P::completePanel,  &P::replayPanel};

// The panel each state shows; the menu's sub-screens show none of the ten.
PanelField ShownPanel(GameState s) {
  switch (s) {
    case GameState::MainMenu: return &P::mainmenuPanel;
    case GameState::StartingGrid: return &P::startingPanel;
    case GameState::Racing: return &P::racePanel;
    case GameState::Paused: return &P::pausePanel;
    case GameState::Complete: return &P::completePanel;
    case GameState::Replay: return &P::replayPanel;
    default: return nullptr;
  }
}

// The transform is moved first, because the body takes its world pose from it. Clearing both
// velocities stops a car that was moving or falling from carrying its speed to the new place.
void Place(GameObject* o, const glm::vec3& position, const glm::quat& rotation) {
  o->transform()->SetLocalPosition(position);
  o->transform()->SetLocalRotation(rotation);
  if (auto* body = o->GetComponent<RigidBody>()) {
    body->SetPosition(o->transform()->position());
    body->SetRotation(o->transform()->rotation());
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

Keyboard* Keys() {
  Input* in = Input::current();
  return in ? &in->keyboard() : nullptr;
}

// Looks for the first sector's tag only; a circuit with just a second gate counts as having none.
bool HasSectorGates() {
  for (GameObject* o : Engine::current()->AllObjects())
    if (o->CompareTag("xSector1")) return true;
  return false;
}

bool KeyDown(const char* name) {
  Keyboard* k = Keys();
  return k && k->GetKeyDown(name);
}

}  // namespace

VELMORA_COMPONENT(GameManager);

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
  // The first manager keeps the role, and OnDestroy clears the pointer only for that one, so a
  // later duplicate cannot unset it.
  if (!instance) instance = this;
}

void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameManager::Start() {
  if (fadeOnStart && screenFade) FadeOut(fadeSpeed);
  // Must come before the mode is tested below, as a stored mode of 1 turns this scene into a race.
  LoadData();
  // The camera is taken before the first spawn so that the car on show is followed.
  demoCamera_ = CarCamera::instance;
  if (CarCamera* cam = demoCamera_.get()) depthOfField_ = cam->gameObject()->GetComponent<DepthOfField>();
  if (gameMode == CarsGameMode::InGame) {
    // No car is spawned here for a race; PlaceCarOnGrid does it from Update once the track has a
    // grid place.
    SwitchGameState(GameState::StartingGrid);
  } else {
    SwitchGameState(GameState::MainMenu);
    carChanged = true;
    SpawnCar(curCarId);
  }
  if (Track* t = Track::instance.get()) curTrack = t->gameObject();
  driftScore = DriftScoreCounter{};
  driftScore.detectAngle = 10.0f;
  driftScore.comboTime = 4.0f;
}

// The order matters. AnyKeyStart comes before the branch, so the key that starts the race takes
// effect in the same frame. SpawnChangedCar comes before MenuNavigation, so a car picked with the
// arrows appears one frame later.
void GameManager::Update() {
  FadeStep();
  LoadingStep();
  SpawnChangedCar();
  PlaceCarOnGrid();
  MenuNavigation();
  KeyboardStart();
  AnyKeyStart();
  if (gameMode == CarsGameMode::MainMenu || !gameHasStarted) {
    HoldBeforeStart();
  } else {
    FirstStartedFrame();
    DriftStep();
    ReturnFallenCar();
  }
  MenuKeys();
}

void GameManager::SpawnChangedCar() {
  if (carChanged) SpawnCar(curCarId);
}

void GameManager::PlaceCarOnGrid() {
  // With a car present there is nothing to do; until then this tries again each frame, waiting for
  // a track whose first start place is set.
  if (gameMode != CarsGameMode::InGame || curCar) return;
  Track* track = Track::instance.get();
  if (!track || track->start.empty() || !track->start.front()) return;
  SpawnCar(curCarId);
  if (!curCar) return;
  if (CarController* hub = CarController::instance.get()) hub->SetEnabled(true);
  Transform* grid = track->start.front()->transform();
  Place(curCar.get(), grid->localPosition(), grid->localRotation());
  // Called after the car has been placed, so the replay is initialised with the car already on the
  // grid.
  if (ReplayManager* replay = ReplayManager::instance.get()) replay->InitializeReplay();
}

// Off the circuit's ground a car falls for ever: far below the grid it is put back on it.
void GameManager::ReturnFallenCar() {
  GameObject* car = curCar.get();
  Track* track = Track::instance.get();
  if (!car || !track || track->start.empty() || !track->start.front()) return;
  Transform* grid = track->start.front()->transform();
  // Heights are compared in world space, while Place below takes the local pose, as in
  // PlaceCarOnGrid.
  if (car->transform()->position().y > grid->position().y - kFallenDepth) return;
  Log::Warning("demo: the car fell off the circuit; back on the grid");
  Place(car, grid->localPosition(), grid->localRotation());
}

void GameManager::MenuNavigation() {
  if (gameMode != CarsGameMode::MainMenu || gameState != GameState::MainMenu) return;
  const Gamepad* pad = Gamepad::current();
  // Stick and d-pad are added together, so either can reach the thresholds below.
  inputAxisHor = pad ? pad->leftStick.x + pad->dpad().x : 0.0f;
  inputAxisVer = pad ? pad->leftStick.y + pad->dpad().y : 0.0f;
  if (GameObject* car = curCar.get()) {
    const RigidBody* body = car->GetComponent<RigidBody>();
    const float height = body ? body->position().y : car->transform()->position().y;
    // The car on show is held at x = 0 and z = 0 but keeps its body's height, so it can still
    // settle on its wheels. Transform and body are both moved, to keep them in agreement.
    glm::vec3 p(0.0f, height, 0.0f);
    car->transform()->SetPosition(p);
    if (auto* b = car->GetComponent<RigidBody>()) b->SetPosition(p);
  }
  // selectionId is 0 for the car row and 1 for the track row; max and min stop it at the ends
  // instead of wrapping.
  if (KeyDown("upArrow") || KeyDown("w") || inputAxisVer >= 1.0f) selectionId = std::max(0, selectionId - 1);
  if (KeyDown("downArrow") || KeyDown("s") || inputAxisVer <= -1.0f) selectionId = std::min(1, selectionId + 1);
  if (KeyDown("rightArrow") || KeyDown("d") || inputAxisHor >= 0.5f) {
    if (selectionId == 1) NextArrow();
    else NextCar();
  }
  if (KeyDown("leftArrow") || KeyDown("a") || inputAxisHor <= -0.5f) {
    if (selectionId == 1) PreviousArrow();
    else PrevCar();
  }
  if (Text* t = optionSelection.get()) t->text = selectionId == 1 ? "SELECT TRACK" : "SELECT CAR";
  if (Text* t = selection.get()) {
    if (selectionId == 1) {
      // Level numbers are build indices starting at 1, because index 0 is the menu scene.
      // gameIndex 1 therefore names gameLevels[0], and an index outside the list shows an empty
      // text.
      const bool listed = gameIndex >= 1 && gameIndex <= static_cast<int>(gameLevels.size());
      t->text = listed ? gameLevels[static_cast<size_t>(gameIndex - 1)] : std::string();
    } else {
      t->text = PickerName(currentCar());
    }
  }
}

// The car's own name, not its configuration set's (every car shares one of two); a drift build
// says so.
std::string GameManager::PickerName(const Car* car) {
  if (!car) return {};
  const Car_Profile* profile = car->gameObject()->GetComponent<Car_Profile>();
  const CarConfiguration* config = car->gameObject()->GetComponent<CarConfiguration>();
  std::string name = profile ? profile->CarDealerName : std::string();
  // The configuration's name is only a fallback for a car without a profile or dealer name.
  if (name.empty() && config) name = config->configData.name;
  if (config && config->CarType == "Drifting") name += " Drift";
  return name;
}

void GameManager::KeyboardStart() {
  if (!keyboardInput || !KeyDown("enter")) return;
  const Gamepad* pad = Gamepad::current();
  if (gameMode == CarsGameMode::MainMenu || (pad && pad->WasPressedThisFrame(Gamepad::South))) StartGame();
}

void GameManager::AnyKeyStart() {
  // StartGame switches the mode to InGame while the menu scene is still up. Without the loading
  // test, a key pressed during the load would start the race in the menu.
  if (gameMode != CarsGameMode::InGame || gameIsLoading) return;
  // Any key includes a pad button going down, so a pad alone can start the race.
  const Gamepad* pad = Gamepad::current();
  Keyboard* k = Keys();
  if ((pad && pad->AnyPressedThisFrame()) || (k && k->AnyKeyDown())) gameHasStarted = true;
}

// Called on each frame before the start, so a controller that arrives with a later spawn is held
// as well.
void GameManager::HoldBeforeStart() {
  if (CarController* hub = CarController::instance.get()) hub->disableInput = true;
  SetCameraIntro(true);
}

void GameManager::SetCameraIntro(bool intro) {
  CarCamera* cam = demoCamera_.get();
  if (!cam) return;
  GameObject* o = cam->gameObject();
  // The follow camera and the intro animator are switched in opposite directions, so that only one
  // of them drives the camera.
  cam->SetEnabled(!intro);
  if (auto* animator = o->GetComponent<Animator>()) animator->SetEnabled(intro);
  if (auto* blur = o->GetComponent<MotionBlur>()) blur->SetEnabled(!intro);
  // The rest applies only when the intro ends: the view angle returns to 60 and the depth of field
  // goes off. Entering the intro does not undo either.
  if (intro) return;
  if (auto* camera = o->GetComponent<Camera>()) camera->fieldOfView = 60.0f;
  if (DepthOfField* dof = depthOfField_.get()) dof->SetEnabled(false);
}

void GameManager::FirstStartedFrame() {
  // introIsOver makes this run once; otherwise input would be enabled again on each frame of the
  // race.
  if (introIsOver) return;
  if (gameState == GameState::StartingGrid) SwitchGameState(GameState::Racing);
  if (CarController* hub = CarController::instance.get()) hub->disableInput = false;
  SetCameraIntro(false);
  introIsOver = true;
}

void GameManager::DriftStep() {
  const Car* car = currentCar();
  if (!car) return;
  driftScore.carAngle = car->carAngle;
  driftScore.carSpeed = car->Speed;
  driftScore.carCollided = car->collided;
  driftScore.CalcDriftScore(Time::deltaTime());
}

void GameManager::MenuKeys() {
  if (KeyDown("escape")) Back();
  if (KeyDown("delete")) ClearData();
}

void GameManager::SpawnCar(int id) {
  // Cleared before anything can fail, so that SpawnChangedCar does not repeat a failed spawn on
  // each frame.
  carChanged = false;
  glm::vec3 position(0.0f);
  glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
  if (GameObject* old = curCar.get()) {
    // The new car takes over the place of the old one; without an old car it appears at the
    // origin.
    position = old->transform()->localPosition();
    rotation = old->transform()->localRotation();
    Destroy(old);
    curCar = nullptr;
  }
  // The old car's controller is disabled and the shared pointer emptied, so nothing reaches a car
  // being destroyed while the new one is set up.
  if (CarController* hub = CarController::instance.get()) {
    hub->SetEnabled(false);
    CarController::instance = nullptr;
  }
  if (CarCamera* cam = demoCamera_.get()) cam->target = nullptr;
  // The old car is already gone by now, so a bad index leaves no car at all and curCar null.
  if (id < 0 || id >= static_cast<int>(cars.size())) {
    Log::Warning("no demo car ", id, " in a list of ", cars.size());
    return;
  }
  GameObject* car = Instantiate(cars[static_cast<size_t>(id)].get(), position, rotation);
  if (!car) return;
  // The demo's player drives every car it spawns, and every car is timed.
  if (auto* profile = car->GetComponent<Car_Profile>()) profile->isPlayer = true;
  // As every spawner does: the car's role switches its lights, effects and sound on.
  if (auto* components = car->GetComponent<Car_ComponentsProfile>()) components->EnableComponentsNow = true;
  // A car that brings its own CompetitorTrigger keeps that component's settings.
  if (!car->GetComponent<CompetitorTrigger>()) {
    // On a circuit with sector gates a lap counts only through them, so crossing the line
    // back and forth (or being put back on it after a replay) counts nothing.
    car->AddComponent<CompetitorTrigger>()->useSectors = HasSectorGates();
  }
  CarController* hub = car->GetComponent<CarController>();
  if (hub) {
    // The new controller is published before the HUD refresh below, and is given its car before it
    // is enabled.
    CarController::instance = hub;
    hub->car = car->GetComponent<Car>();
    hub->SetEnabled(true);
  }
  if (CarCamera* cam = demoCamera_.get()) cam->target = car;
  if (CarUI* hud = CarUI::instance.get()) hud->Refresh();
  // Set last, and only on success: PlaceCarOnGrid reads a null curCar as a failed spawn.
  curCar = car;
}

void GameManager::SwitchGameState(GameState state) {
  gameState = state;
  UpdatePanels();
}

void GameManager::UpdatePanels() {
  // A null result matches no entry, so a state without a panel hides all ten.
  const PanelField shown = ShownPanel(gameState);
  for (PanelField f : kPanels)
    if (GameObject* panel = (uiPanels.*f).get()) panel->SetActive(f == shown);
}

void GameManager::UI_VehicleSelect() { SwitchGameState(GameState::VehicleSelect); }
void GameManager::UI_TrackSelect() { SwitchGameState(GameState::TrackSelect); }
void GameManager::UI_Customize() { SwitchGameState(GameState::Customize); }

void GameManager::UI_Settings() {
  // A second call while the settings are open closes them again. previousState is stored only on
  // the way in, so it cannot become Settings itself.
  if (gameState == GameState::Settings) {
    SwitchGameState(previousState);
    return;
  }
  previousState = gameState;
  SwitchGameState(GameState::Settings);
}

// Wraps an index into 0 to max - 1: with max 4, 4 becomes 0 and -1 becomes 3. An empty list gives
// 0, so callers must still check the range before indexing.
void GameManager::LoopVal(int& value, int max) {
  if (value > max - 1) value = 0;
  if (value < 0) value = std::max(0, max - 1);
}

void GameManager::NextCar() {
  curCarId += 1;
  LoopVal(curCarId, static_cast<int>(cars.size()));
  // Raised even when a one-car list wraps back to the same car, which is then spawned again.
  carChanged = true;
}

void GameManager::PrevCar() {
  curCarId -= 1;
  LoopVal(curCarId, static_cast<int>(cars.size()));
  carChanged = true;
}

void GameManager::NextTrack() {
  curTrackId += 1;
  LoopVal(curTrackId, static_cast<int>(tracks.size()));
  trackChanged = true;
}

void GameManager::PrevTrack() {
  curTrackId -= 1;
  LoopVal(curTrackId, static_cast<int>(tracks.size()));
  trackChanged = true;
}

void GameManager::NextArrow() {
  switch (gameState) {
    case GameState::VehicleSelect:
      // Kept for CycleVehicles, which asks for a respawn only if the index really changed.
      prevCarId = curCarId;
      curCarId += 1;
      LoopVal(curCarId, static_cast<int>(cars.size()));
      CycleVehicles();
      UpdatePanels();
      break;
    case GameState::TrackSelect:
      curTrackId += 1;
      LoopVal(curTrackId, static_cast<int>(tracks.size()));
      UpdatePanels();
      break;
    case GameState::MainMenu:
      gameIndex += 1;
      // Levels wrap within 1 to the list size, skipping the menu at 0: with 3 levels, 3 is
      // followed by 1. An empty list gives 0.
      if (gameIndex > static_cast<int>(gameLevels.size())) gameIndex = gameLevels.empty() ? 0 : 1;
      break;
    default: break;
  }
}

void GameManager::PreviousArrow() {
  switch (gameState) {
    case GameState::VehicleSelect:
      prevCarId = curCarId;
      curCarId -= 1;
      LoopVal(curCarId, static_cast<int>(cars.size()));
      CycleVehicles();
      UpdatePanels();
      break;
    case GameState::TrackSelect:
      curTrackId -= 1;
      LoopVal(curTrackId, static_cast<int>(tracks.size()));
      UpdatePanels();
      break;
    case GameState::MainMenu:
      gameIndex -= 1;
      // The same wrap backwards: with 3 levels, 1 is followed by 3, and an empty list gives 0.
      if (gameIndex < 1) gameIndex = static_cast<int>(gameLevels.size());
      break;
    default: break;
  }
}

void GameManager::CycleVehicles() {
  // The cars are templates: the one on show is respawned as the current entry.
  if (curCarId != prevCarId) carChanged = true;
}

void GameManager::CycleTracks() {
  for (size_t i = 0; i < tracks.size(); ++i)
    if (Track* t = tracks[i].get()) t->gameObject()->SetActive(static_cast<int>(i) == curTrackId);
}

void GameManager::Back() {
  switch (gameState) {
    case GameState::MainMenu: QuitGame(); break;
    case GameState::VehicleSelect: {
      const int shown = curCarId;
      // Leaving the car screen this way drops the browsing and returns to the stored car. If
      // nothing is stored, or the stored index is outside the list, the car on show stays, and a
      // respawn is requested only for a different one.
      LoadInt(DataStrings::carIndex, curCarId);
      if (curCarId < 0 || curCarId >= static_cast<int>(cars.size())) curCarId = shown;
      if (curCarId != shown) carChanged = true;
      SwitchGameState(GameState::MainMenu);
      break;
    }
    case GameState::TrackSelect: SwitchGameState(GameState::MainMenu); break;
    case GameState::Customize: SwitchGameState(GameState::VehicleSelect); break;
    case GameState::Settings: SwitchGameState(previousState); break;
    case GameState::Racing: Exit(); break;
    // Escape leaves the replay as its key does, back to the driving.
    case GameState::Replay:
      if (ReplayManager* replay = ReplayManager::instance.get()) replay->SetReplayActive(false);
      break;
    default: break;
  }
  UpdatePanels();
}

void GameManager::PauseResume() {
  // Only Racing and Paused toggle; the other states fall through both branches below unchanged.
  if (gameState == GameState::StartingGrid || gameMode == CarsGameMode::MainMenu) return;
  if (gameState == GameState::Paused) {
    SwitchGameState(GameState::Racing);
    Time::SetTimeScale(1.0f);
    AudioListener::SetVolume(previousVolume);
  } else if (gameState == GameState::Racing) {
    SwitchGameState(GameState::Paused);
    Time::SetTimeScale(0.0f);
    // The volume must be read before it is set to 0, or resuming would restore silence.
    previousVolume = AudioListener::volume();
    AudioListener::SetVolume(0.0f);
  }
}

void GameManager::ResumeWhenPaused() {
  if (gameState == GameState::Paused) PauseResume();
}

void GameManager::Restart() {
  // Time scale and volume are set through static calls outside this object, so they are restored
  // before the scene goes; otherwise a pause would leave both at 0.
  ResumeWhenPaused();
  const int index = SceneManager::activeSceneBuildIndex();
  // The fade loads by build index, so a scene outside the build list, with a negative index, is
  // reloaded by name instead.
  if (fadeOnExit && screenFade && index >= 0) FadeToBlack(2.0f * fadeSpeed, index);
  else SceneManager::LoadScene(SceneManager::activeSceneName());
}

void GameManager::Exit() {
  ResumeWhenPaused();
  // Changed before SaveData, so that the menu scene reads a stored 0; a stored 1 would make its
  // Start enter the grid.
  gameMode = CarsGameMode::MainMenu;
  SaveData();
  if (fadeOnExit && screenFade) FadeToBlack(2.0f * fadeSpeed, 0);
  else SceneManager::LoadScene(0);
}

void GameManager::QuitGame() {
  SaveData();
  Log::Info("Quiting...");
  if (Engine* e = Engine::current()) e->RequestQuit();
}

void GameManager::StartGame() {
  if (gameIndex < 0 || gameIndex >= SceneManager::sceneCountInBuildSettings()) {
    // A stored level that is no longer in the build would leave the menu hidden and nothing loading.
    Log::Warning("no level at build index ", gameIndex, "; the race does not start");
    return;
  }
  SwitchGameState(GameState::StartingGrid);
  // Changed before SaveData, as the level's own manager learns from the stored 1 that it is a
  // race.
  gameMode = CarsGameMode::InGame;
  gameIsLoading = true;
  SaveData();
  // With a fade the load is requested by FadeStep once the screen is black; without one it starts
  // now, and load_ keeps its handle until LoadingStep sees it done.
  if (fadeOnExit && screenFade) FadeToBlack(2.0f * fadeSpeed, gameIndex);
  else load_ = SceneManager::LoadSceneAsync(gameIndex);
}

void GameManager::LoadingStep() {
  if (load_ && load_->isDone()) load_.reset();
}

void GameManager::FadeOut(float speed) {
  Image* image = screenFade.get();
  // An image that is already partly visible is left alone, so a fade in progress is not restarted.
  if (!image || image->color.a > 0.0f) return;
  image->color.a = 1.0f;
  fade_ = Fade::Out;
  fadeRate_ = speed;
}

void GameManager::FadeToBlack(float speed, int buildIndex) {
  Image* image = screenFade.get();
  if (!image) {
    // Without an image there is nothing to fade, but the scene change must still happen.
    SceneManager::LoadScene(buildIndex);
    return;
  }
  image->color.a = 0.0f;
  fade_ = Fade::ToBlack;
  // The rate is alpha per second, so a speed of 2 reaches black in half a second.
  fadeRate_ = speed;
  fadeTarget_ = buildIndex;
}

void GameManager::FadeStep() {
  if (fade_ == Fade::None) return;
  Image* image = screenFade.get();
  if (fade_ == Fade::Out) {
    if (!image) {
      fade_ = Fade::None;
      return;
    }
    // Alpha falls from 1 and the fade ends once it reaches 0.
    image->color.a -= Time::deltaTime() * fadeRate_;
    if (image->color.a <= 0.0f) fade_ = Fade::None;
    return;
  }
  if (image) image->color.a += Time::deltaTime() * fadeRate_;
  // If the image disappears during the fade the scene is loaded at once, so the change is not
  // lost. Clearing fade_ keeps the next frame from requesting the load again.
  if (!image || image->color.a >= 1.0f) {
    fade_ = Fade::None;
    SceneManager::LoadScene(fadeTarget_);
  }
}

void GameManager::SaveData() {
  PlayerPrefs::SetInt(DataStrings::gameMode, gameMode == CarsGameMode::InGame ? 1 : 0);
  PlayerPrefs::SetInt(DataStrings::gameIndex, gameIndex);
  PlayerPrefs::SetInt(DataStrings::carIndex, curCarId);
  PlayerPrefs::SetInt(DataStrings::trackIndex, curTrackId);
  PlayerPrefs::SetFloat(DataStrings::gameBank, GameData::bank);
  Log::Info("Data Saved!");
}

void GameManager::LoadData() {
  // With debugGameLoad the stored mode is ignored and gameModeId keeps the value it already has.
  if (!debugGameLoad) LoadInt(DataStrings::gameMode, gameModeId);
  LoadFloat(DataStrings::gameBank, GameData::bank);
  // Not range-checked here; StartGame compares it with the build list before using it.
  LoadInt(DataStrings::gameIndex, gameIndex);
  LoadInt(DataStrings::carIndex, curCarId);
  LoadInt(DataStrings::trackIndex, curTrackId);
  // A stored choice beyond this scene's lists (a list that shrank) falls back to the first entry.
  if (!cars.empty() && (curCarId < 0 || curCarId >= static_cast<int>(cars.size()))) curCarId = 0;
  if (!tracks.empty() && (curTrackId < 0 || curTrackId >= static_cast<int>(tracks.size()))) curTrackId = 0;
  Log::Info("Game Mode Loaded: ", gameModeId);
  // Only 1 changes the mode; with other values gameMode stays as it was set.
  if (gameModeId == 1) gameMode = CarsGameMode::InGame;
  Log::Info("Data Loaded!");
}

void GameManager::ClearData() {
  // Only the stored level index is removed; the stored car, track, mode and bank stay.
  PlayerPrefs::DeleteKey(DataStrings::gameIndex);
  Log::Info("Data Cleared!");
}

void GameManager::LoadInt(const std::string& key, int& value) {
  // A missing key leaves the variable untouched, so the values set beforehand serve as defaults.
  if (PlayerPrefs::HasKey(key)) value = PlayerPrefs::GetInt(key, value);
}

void GameManager::LoadFloat(const std::string& key, float& value) {
  if (PlayerPrefs::HasKey(key)) value = PlayerPrefs::GetFloat(key, value);
}

Car* GameManager::currentCar() const {
  // Null while no car is spawned, for instance before the grid is ready, so callers have to test
  // the result.
  GameObject* o = curCar.get();
  return o ? o->GetComponent<Car>() : nullptr;
}

Track* GameManager::currentTrack() const {
  GameObject* o = curTrack.get();
  return o ? o->GetComponent<Track>() : nullptr;
}

}  // namespace velmora
