/*
 * Builds a race's starting grid as a chain of one-shot flags that Update checks in a fixed order.
 * Register leads to drawing, sorting and placing the opponents, then to placing the player, or
 * straight to the player when there are no opponents. A step that raises the next flag directly is
 * followed in the same frame, while Invoke puts a pause between the others. WarmUp, Release and
 * RemoveEarlierRace wait for their own flags and work on the opponents collected in Ai_ActiveCars.
 */
#include "game/racing/flow/RacingSetupManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineController.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/ai/Ai_AutoDrive.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_Profile.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "game/racing/progress/ProgressSplineController.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/template/AiPositions_Ref.h"
#include "game/racing/template/Markers.h"
#include "game/racing/template/BrakeZonesManager.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(RacingSetupManager);

namespace {

CarController* HubOf(const Ref<GameObject>& car) { return car ? car->GetComponent<CarController>() : nullptr; }

// Stands a car on a slot: the slot's pose, a little above it, at rest.
void StandOn(GameObject* car, Transform* slot) {
  RigidBody* body = car->GetComponent<RigidBody>();
  // The body stays kinematic on return so that physics cannot move the car; the caller has to
  // switch it back.
  if (body) body->isKinematic = true;
  // The lift is applied in the slot's own space, so on a tilted slot it follows the slot's up
  // axis.
  car->transform()->SetPosition(slot->TransformPoint(glm::vec3(0.0f, RacingSetupManager::kSlotHeight, 0.0f)));
  car->transform()->SetRotation(slot->rotation());
  if (body) body->SetVelocity(glm::vec3(0.0f));
}

}  // namespace

void RacingSetupManager::Awake() {
  if (!instance) instance = this;
}

void RacingSetupManager::Start() {
  // Takes the instance over even from an earlier race that still holds it, which Awake does not
  // do.
  instance = this;
  MeasureCorners();
}

void RacingSetupManager::Update() {
  Register();
  DrawAiCars();
  SortAiCars();
  PlaceAiCars();
  PlacePlayer();
  WarmUp();
  Release();
  RemoveEarlierRace();
}

void RacingSetupManager::Register() {
  if (!RacingSetupManager_SetupNow) return;
  AiPositions.clear();
  for (AiPositions_Ref* slot : gameObject()->GetComponentsInChildren<AiPositions_Ref>(true)) AiPositions.push_back(slot);
  SplineControllers.clear();
  for (SplineController_Ref* f : gameObject()->GetComponentsInChildren<SplineController_Ref>(true))
    SplineControllers.push_back(f);
  PlayerSplineController = gameObject()->GetComponentInChildren<PlayerSplineController_Ref>(true);
  if (Camera_Master* camera = Camera_Master::instance.get()) camera->Trigger_CameraResetAngle = true;
  // The player goes in before any opponent, because RacingPositionManager treats its first car as
  // the player.
  if (auto* positions = gameObject()->GetComponent<RacingPositionManager>()) positions->Register(Player.get());
  if (auto* trigger = Player ? Player->GetComponent<Car_RacingTrigger>() : nullptr) trigger->CarIndx = 0;
  const RacingDataProfile* selection = RacingDataProfile::instance.get();
  // A stage of 0, or no selection at all, means a race without opponents and skips straight to the
  // player.
  if (selection && selection->CarDifficultyLvl_Stage != 0) setupAiCars = true;
  else setupPlayerCarPosition = true;
  RacingSetupManager_SetupNow = false;
}

// Each group draws its count of templates; a template drawn again is skipped, so a race can
// have fewer opponents than the groups ask for, never more than seven.
void RacingSetupManager::DrawAiCars() {
  // Only this flag empties the lists; getAiCars raised alone would add to the cars already drawn.
  if (setupAiCars) {
    Ai_ActiveCarsObjects.clear();
    Ai_ActiveCars.clear();
    setupAiCars = false;
    getAiCars = true;
  }
  if (!getAiCars) return;
  getAiCars = false;
  const RacingDataProfile* selection = RacingDataProfile::instance.get();
  const RacingTypesProfile* race = selection ? selection->RacingTypesProfile.get() : nullptr;
  if (race)
    for (const Race_Ai_Cars_Profile& group : race->racing_CarsRank_Profile.Race_Ai_Cars)
      for (int draw = 0; draw < group.Required_Count && !group.Cars.empty(); ++draw) {
        const std::string& path = group.Cars[static_cast<size_t>(Random::Range(0, static_cast<int>(group.Cars.size())))].path;
        // A skipped draw is still used up: a group asking for three that draws A, B, A yields two
        // opponents.
        if (path.empty() || static_cast<int>(Ai_ActiveCarsObjects.size()) >= kMostOpponents) continue;
        if (std::find(Ai_ActiveCarsObjects.begin(), Ai_ActiveCarsObjects.end(), path) == Ai_ActiveCarsObjects.end())
          Ai_ActiveCarsObjects.push_back(path);
      }
  // No opponent drawn: the player is still placed.
  if (Ai_ActiveCarsObjects.empty()) setupPlayerCarPosition = true;
  else sortAiCars = true;
}

void RacingSetupManager::SortAiCars() {
  if (!sortAiCars) return;
  sortAiCars = false;
  auto level = [](const std::string& path) {
    Car_Profile profile;
    // A template whose profile cannot be read counts as level 0 and so goes to the end.
    return PlayerCarsCatalogue::ReadProfile(Resources::Load(path), profile) ? profile.CarLevel : 0.0f;
  };
  // Highest level first, so a grid slot with indx 0 receives the strongest opponent. Equal levels
  // keep the order they were drawn in.
  std::stable_sort(Ai_ActiveCarsObjects.begin(), Ai_ActiveCarsObjects.end(),
                   [&](const std::string& a, const std::string& b) { return level(a) > level(b); });
  Invoke(kPlaceAiDelay, [this] { setupAiCarsPositions = true; });
}

GameObject* RacingSetupManager::SpawnOpponent(const std::string& path, size_t slot) {
  const Template* t = Resources::Load(path);
  GameObject* root = t ? Instantiate(t) : nullptr;
  Car* simulation = root ? root->GetComponentInChildren<Car>(true) : nullptr;
  Ai_AutoDrive_I* driver = root ? root->GetComponentInChildren<Ai_AutoDrive_I>(true) : nullptr;
  // The older driver is looked for only when the newer one is absent, so at most one of the two
  // pointers is set.
  Ai_AutoDrive* older = root && !driver ? root->GetComponentInChildren<Ai_AutoDrive>(true) : nullptr;
  if (!simulation || (!driver && !older)) {
    Log::Error("race opponent \"", path, "\" holds no AI car; its slot stays empty");
    if (root) Destroy(root);
    return nullptr;
  }
  GameObject* car = simulation->gameObject();
  if (car != root) {
    // The car is detached first so that destroying the rest of its template does not take it
    // along.
    car->transform()->SetParent(nullptr);
    Destroy(root);
  }
  car->tag = "Untagged";
  if (auto* profile = car->GetComponent<Car_Profile>()) {
    profile->isPlayer = false;
    profile->isAi = true;
  }
  StandOn(car, AiPositions[slot]->transform());
  if (CarController* hub = car->GetComponent<CarController>()) {
    hub->AiInput = true;
    // The handbrake holds the car on its slot until Release sets it back to 0.
    hub->_HandbrakeAxis = 1;
  }
  // Here slot is the position in AiPositions, not the slot's indx, so routes and grid slots are
  // paired by their order in the template. Without a matching route the driver keeps the one it
  // has.
  if (slot < SplineControllers.size() && SplineControllers[slot]) {
    SplineController* line = SplineControllers[slot]->gameObject()->GetComponent<SplineController>();
    if (driver) driver->splineController = line;
    else older->splineController = line;
  }
  // The older driver sets itself up on its first frame; held until the grid starts it.
  if (older) older->Setup = false;
  auto* trigger = car->GetComponent<Car_RacingTrigger>();
  if (!trigger) trigger = car->AddComponent<Car_RacingTrigger>();
  trigger->RacingType = RacingType;
  // The caller adds the car to Ai_ActiveCars only after this returns, so the first opponent gets 1
  // and the next 2, after the player's 0. A failed spawn uses up no number.
  trigger->CarIndx = static_cast<int>(Ai_ActiveCars.size()) + 1;
  trigger->inRacing = true;
  if (RigidBody* body = car->GetComponent<RigidBody>()) body->isKinematic = false;
  return car;
}

// A slot whose car was not drawn stays empty.
void RacingSetupManager::PlaceAiCars() {
  if (!setupAiCarsPositions) return;
  setupAiCarsPositions = false;
  auto* positions = gameObject()->GetComponent<RacingPositionManager>();
  for (size_t i = 0; i < AiPositions.size(); ++i) {
    AiPositions_Ref* slot = AiPositions[i].get();
    // With three opponents only the slots with indx 0 to 2 are filled.
    if (!slot || slot->indx < 0 || slot->indx >= static_cast<int>(Ai_ActiveCarsObjects.size())) continue;
    GameObject* car = SpawnOpponent(Ai_ActiveCarsObjects[static_cast<size_t>(slot->indx)], i);
    // A failed spawn leaves the slot untaken and the car out of the ranking, and the grid goes on
    // without it.
    if (!car) continue;
    slot->isTaken = true;
    Ai_ActiveCars.push_back(car);
    if (positions) positions->Register(car);
  }
  setupPlayerCarPosition = true;
}

void RacingSetupManager::PlacePlayer() {
  if (!setupPlayerCarPosition) return;
  setupPlayerCarPosition = false;
  PlayerPosition_Ref* slot = gameObject()->GetComponentInChildren<PlayerPosition_Ref>(true);
  if (Player && slot) {
    // The controller is switched off before the move, and this class does not switch it on again.
    if (CarController* hub = HubOf(Player)) hub->SetEnabled(false);
    StandOn(Player.get(), slot->transform());
  }
  // Runs even when the player or its slot is missing, so the launcher is still told to go on.
  Invoke(kReadyDelay, [this] {
    if (RigidBody* body = Player ? Player->GetComponent<RigidBody>() : nullptr) {
      body->isKinematic = false;
      // Clears any speed once more as the body returns to physics, so the car starts from rest.
      body->SetVelocity(glm::vec3(0.0f));
    }
    if (GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get()) launcher->SetupRaceToGetReady = true;
    // Every opponent has been registered by now, so the ranking copies a complete list.
    if (auto* positions = gameObject()->GetComponent<RacingPositionManager>()) positions->SetupArrays = true;
  });
}

void RacingSetupManager::WarmUp() {
  if (!warmUpAiCars) return;
  const Tutorial_Master* lessons = Tutorial_Master::instance.get();
  for (const Ref<GameObject>& car : Ai_ActiveCars) {
    if (!car) continue;
    if (auto* components = car->GetComponent<Car_ComponentsProfile>()) components->EnableComponentsNow = true;
    if (CarController* hub = HubOf(car)) {
      hub->AiInput = true;
      hub->_HandbrakeAxis = 1;
      // Full throttle against a full handbrake: the car revs but is held.
      hub->_ThrottleAxis = hub->_ThrottleAndBrakeAxis = 1;
    }
    if (auto* root = car->GetComponentInChildren<Ai_Profile>(true)) root->SetEnabled(true);
    if (auto* driver = car->GetComponentInChildren<Ai_AutoDrive_I>(true)) driver->Setup = true;
    // Undoes the hold that SpawnOpponent put on the older driver.
    if (auto* older = car->GetComponentInChildren<Ai_AutoDrive>(true)) older->Setup = true;
    if (auto* avoidance = car->GetComponentInChildren<Ai_Steering_Handler>(true)) avoidance->SetEnabled(true);
    if (lessons && lessons->isTutorialsCompleted_Indx == 0)
      if (RigidBody* body = car->GetComponent<RigidBody>()) body->drag = kTutorialDamping;
  }
  warmUpAiCars = false;
}

void RacingSetupManager::Release() {
  if (activateAiCars) {
    for (const Ref<GameObject>& car : Ai_ActiveCars) {
      if (CarController* hub = HubOf(car)) {
        hub->AiInput = true;
        // Only the handbrake changes; the throttle set by WarmUp is left as it is and now moves
        // the car.
        hub->_HandbrakeAxis = 0;
      }
    }
    activateAiCars = false;
    activateProgressSplineComponents = true;
  }
  if (!activateProgressSplineComponents) return;
  activateProgressSplineComponents = false;
  // The progress objects are looked up when the delay ends, not when it is set, and either may be
  // absent.
  Invoke(kProgressDelay, [] {
    if (SplineInfo* progress = SplineInfo::instance.get()) progress->SplineInfoActive = true;
    if (ProgressSplineController* watch = ProgressSplineController::instance.get())
      watch->ProgressSplineControllerActive = true;
  });
}

void RacingSetupManager::RemoveEarlierRace() {
  if (!DestroyOnLoadAnotherRace) return;
  // The opponents are not children of this race's root, so destroying the root would leave them on
  // the track.
  for (const Ref<GameObject>& car : Ai_ActiveCars)
    if (car) Destroy(car.get());
  Ai_ActiveCars.clear();
  Destroy(gameObject(), kDestroyDelay);
  DestroyOnLoadAnotherRace = false;
}

void RacingSetupManager::OnDestroy() {
  // A newer race may have taken the instance in its Start, and its entry must survive this one's
  // end.
  if (instance == this) instance = nullptr;
}

}  // namespace velmora
