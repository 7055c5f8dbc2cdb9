/*
 * Lets the player swap the driven car for another owned one from a list in the garage spot. Clicks
 * and timers mostly raise flags, and Update serves them: it builds the cards, marks the active car
 * and carries out a swap. A swap removes the old car, spawns the new one where it stood, and
 * HandOver tells the other gameplay systems about it. The new car stays kinematic behind the
 * screen fade until the delayed steps place and release it. Card index, owned car index and
 * selection index are the same number throughout.
 */
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "game/shell/session/OwnedCars.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/world/hud/GameplayNitrous_Master.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/respawn/GameplayPlayerRespawn_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "game/world/traffic/TrafficController.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_PlayerCars_Master);

namespace {

// Does nothing when the object is null or has no Button.
void Bind(GameObject* o, std::function<void()> fn) {
  if (auto* b = o ? o->GetComponent<Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

// A null car or one without a body is ignored, so delayed calls may pass a car that is gone.
void SetKinematic(GameObject* car, bool on) {
  if (auto* body = car ? car->GetComponent<RigidBody>() : nullptr) body->isKinematic = on;
}

}  // namespace

void Gameplay_PlayerCars_Master::Awake() {
  if (!instance) instance = this;
}

void Gameplay_PlayerCars_Master::Start() {
  Bind(OpenButton.get(), [this] { OpenGarage(); });
  Bind(CloseButton.get(), [this] { CloseGarage(); });
  // Only a request: the owned cars may not be read yet, so Update keeps trying.
  SetupScrollView = true;
}

void Gameplay_PlayerCars_Master::Update() {
  GPPCM_SetupPlayerCars_ToScrollView();
  MarkActiveCar();
  GPPCM_GetNewPlayerCar();
}

// Null until the owned cars have been read. The pointer leads into the live database, so callers
// fetch it anew for each use. The velmora:: prefix is needed because this method's name hides the
// type.
const std::vector<PlayerCarProfile>* Gameplay_PlayerCars_Master::OwnedCars() const {
  velmora::OwnedCars* cars = velmora::OwnedCars::current.get();
  return cars && cars->isPlayerCarsDataRead ? &cars->CarsProfiles_Database.playerCars_Profiles : nullptr;
}

void Gameplay_PlayerCars_Master::OpenGarage() {
  isGameplay_MyGarage_Stage = true;
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->Gameplay_Garage_InfoContainer, false);
    SetActive(ui->Gameplay_Garage_Container, true);
    ShowListIn(ui->Gameplay_Garage_Container.get());
  }
}

// Whatever shows the list hands it the car being driven first, so a pick replaces that car.
void Gameplay_PlayerCars_Master::ShowListIn(GameObject* screen) {
  if (Gameplay_Master::instance) Player = Gameplay_Master::instance->Player;
  // The content's parent is the view that moves between screens; it is reparented only when it
  // sits under another one.
  Transform* view = PlayerCars_ScrollViewContent ? PlayerCars_ScrollViewContent->transform()->parent() : nullptr;
  if (view && screen && view->parent() != screen->transform()) view->SetParent(screen->transform(), false);
}

// The prompt comes back while the car still stands in the spot, so the list can open again.
void Gameplay_PlayerCars_Master::CloseGarage() {
  isGameplay_MyGarage_Stage = false;
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->Gameplay_Garage_Container, false);
    SetActive(ui->Gameplay_Garage_InfoContainer, isGameplay_MyGarage_OnHold);
  }
}

// One card per owned car, built once the owned cars are read.
void Gameplay_PlayerCars_Master::GPPCM_SetupPlayerCars_ToScrollView() {
  if (!SetupScrollView) return;
  const std::vector<PlayerCarProfile>* owned = OwnedCars();
  if (!owned) return;
  // Cleared before the checks below, so a missing template or list is logged once and not every
  // frame.
  SetupScrollView = false;
  const Template* card = PlayerCar_Card.get();
  if (!card || !PlayerCars_ScrollViewContent) {
    if (!owned->empty()) Log::Error("garage spot: no card template or list to show the owned cars in");
    return;
  }
  // Starting at boxes.size() adds only the missing cards: with 3 cards and 5 owned cars, it builds
  // indices 3 and 4.
  for (size_t i = boxes.size(); i < owned->size(); ++i) {
    GameObject* o = Instantiate(card, PlayerCars_ScrollViewContent->transform());
    o->transform()->SetLocalPosition(glm::vec3(0.0f));
    o->transform()->SetLocalScale(glm::vec3(1.0f));
    if (auto* place = o->GetComponent<ListCard>()) place->indx = static_cast<int>(i);
    if (auto* label = o->GetComponentInChildren<Card_TextData_Ref>(true))
      if (auto* text = label->gameObject()->GetComponent<Text>())
        text->text = (*owned)[i].Player_CarBrand + " " + (*owned)[i].Player_CarName;
    // Hidden on every new card until ShowSelected turns it on for the active one.
    if (auto* status = o->GetComponentInChildren<Card_Status_Ref>(true)) status->gameObject()->SetActive(false);
    Bind(o, [this, i] { GPPCM_GetCarSelection(static_cast<int>(i)); });
    boxes.emplace_back(o);
  }
  Invoke(kMarkActiveDelay, [this] { GetActiveCarIndx = true; });
}

// An index out of range or an empty box is ignored.
void Gameplay_PlayerCars_Master::ShowSelected(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(boxes.size()) || !boxes[static_cast<size_t>(index)]) return;
  if (auto* status = boxes[static_cast<size_t>(index)]->GetComponentInChildren<Card_Status_Ref>(true))
    status->gameObject()->SetActive(on);
}

// With a single car there is nothing to switch to, so no card is marked.
void Gameplay_PlayerCars_Master::MarkActiveCar() {
  if (!GetActiveCarIndx) return;
  GetActiveCarIndx = false;
  const std::vector<PlayerCarProfile>* owned = OwnedCars();
  if (!owned || owned->size() < 2) return;
  // OwnedCars() returned a list, so current is known to be set here.
  const PlayerActiveCar_Database& active = velmora::OwnedCars::current->CarsProfiles_Database.playerActiveCar_Database;
  for (size_t i = 0; i < owned->size(); ++i) {
    const PlayerCarProfile& car = (*owned)[i];
    // The ID must match too, which tells apart two owned cars of the same brand and name.
    if (car.Player_CarBrand != active.ActiveCarBrand || car.Player_CarName != active.ActiveCarName ||
        car.Player_CarID != active.ActiveCarID)
      continue;
    CurrentCarSelectionIndx = NewCarSelectionIndx = static_cast<int>(i);
    ShowSelected(CurrentCarSelectionIndx, true);
    return;
  }
}

// Takes a click on a card. Picks are ignored while no card is marked as current, and so is a pick
// of the current car. With 0 current, a click on card 2 moves the mark from 0 to 2 and requests
// the swap, which Update then performs.
void Gameplay_PlayerCars_Master::GPPCM_GetCarSelection(int index) {
  const std::vector<PlayerCarProfile>* owned = OwnedCars();
  if (!owned || CurrentCarSelectionIndx < 0 || index == CurrentCarSelectionIndx || index < 0 ||
      index >= static_cast<int>(owned->size()))
    return;
  ShowSelected(CurrentCarSelectionIndx, false);
  ShowSelected(index, true);
  CurrentCarSelectionIndx = NewCarSelectionIndx = index;
  GetNewCar = true;
}

void Gameplay_PlayerCars_Master::GPPCM_GetNewPlayerCar() {
  if (!GetNewCar) return;
  // Cleared first, so a refused or failed swap is not tried again each frame.
  GetNewCar = false;
  const std::vector<PlayerCarProfile>* owned = OwnedCars();
  if (!owned || NewCarSelectionIndx < 0 || NewCarSelectionIndx >= static_cast<int>(owned->size())) return;
  const PlayerCarProfile& entry = (*owned)[static_cast<size_t>(NewCarSelectionIndx)];
  // An owned car that names no packaged car is refused before the driven one goes.
  if (!PlayerCarsCatalogue::Find(entry.Player_CarBrand, entry.Player_CarName)) {
    Log::Error("garage spot: \"", entry.Player_CarBrand, "/", entry.Player_CarName,
               "\" is not a packaged car; the car stays");
    return;
  }
  ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  if (fade) fade->FadeIn = true;
  if (GameplayNitrous_Master* nitrous = GameplayNitrous_Master::instance.get()) nitrous->isCarNitrousReady = false;
  // Must come before Spawn: it records the old car's position and rotation, which the new car
  // takes over.
  RemoveDrivenCars();
  PlayerActiveCar_Database which;
  which.ActiveCarBrand = entry.Player_CarBrand;
  which.ActiveCarName = entry.Player_CarName;
  which.ActiveCarClass = entry.Player_CarClass;
  which.ActiveCarIndx = entry.Player_CarIndx;
  which.ActiveCarID = entry.Player_CarID;
  GameObject* car = PlayerCarsCatalogue::Spawn(which, PlayerCarPosition);
  if (!car) {
    // HandOver, which schedules the usual fade back, is not reached on this path.
    if (fade) fade->FadeOut = true;
    return;
  }
  car->tag = "Player";
  car->transform()->SetEulerAngles(PlayerCarRotation);
  if (auto* profile = car->GetComponent<Car_Profile>()) profile->isPlayer = true;
  // Held still until HandOver's release timer, so physics does not move it before it is placed.
  SetKinematic(car, true);
  HandOver(car);
  Player = car;
}

// Every car that still counts as the player's goes, so exactly one is tagged "Player" after a
// swap even when the list was opened without the driven car being handed over.
void Gameplay_PlayerCars_Master::RemoveDrivenCars() {
  std::vector<GameObject*> cars = GameObject::FindGameObjectsWithTag("Player");
  // The handed-over car comes first, then the one Gameplay_Master holds; the first tagged car is
  // the last resort.
  GameObject* driven = Player ? Player.get() : (Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr);
  // A driven car without the tag is added so it goes too; the search keeps it from being listed
  // twice.
  if (driven && std::find(cars.begin(), cars.end(), driven) == cars.end()) cars.push_back(driven);
  if (!driven && !cars.empty()) driven = cars.front();
  // With no car found, the last recorded position and rotation stay in use.
  if (driven) {
    PlayerCarPosition = driven->transform()->position() + glm::vec3(0.0f, kSwapLift, 0.0f);
    PlayerCarRotation = driven->transform()->eulerAngles();
  }
  for (GameObject* old : cars) {
    // Switched off and untagged before Destroy, so the old car stops counting as the player's
    // whenever the destruction takes effect.
    old->SetActive(false);
    old->tag = "Untagged";
    if (auto* components = old->GetComponent<Car_ComponentsProfile>(); components && components->spriteRendererObject)
      Destroy(components->spriteRendererObject.get());
    Destroy(old);
  }
  Player = nullptr;
}

// Points each system at the new car or raises its setup flag; a system that is absent is skipped.
// The rest runs on timers.
void Gameplay_PlayerCars_Master::HandOver(GameObject* car) {
  if (Gameplay_Master* driver = Gameplay_Master::instance.get()) {
    driver->Player = car;
    driver->Setup = true;
    driver->Setup_WithoutCarFullReset = true;
  }
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get()) profile->Check_Get_Player_OnGameplay = true;
  if (TrafficController* traffic = TrafficController::instance.get()) traffic->centre = car;
  if (GameplayPlayerRespawn_Master* respawn = GameplayPlayerRespawn_Master::instance.get()) respawn->Setup = true;
  if (MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get()) {
    minimap->Player = car;
    minimap->MapItems_ManagerSetup = true;
  }
  if (GameplayGasStation_Master* station = GameplayGasStation_Master::instance.get()) {
    station->Player = car;
    station->Setup_OnPlayerCarChanged = true;
  }
  if (GameplayNitrous_Master* nitrous = GameplayNitrous_Master::instance.get()) nitrous->SetupNitrousJarsNow = true;
  // Held as a Ref so the delayed steps can check that the car still exists.
  Ref<GameObject> swapped = car;
  Invoke(kPlaceDelay, [this, swapped] {
    if (!swapped) return;
    // Position and rotation are read when the timer fires, not when it is set.
    swapped->transform()->SetPosition(PlayerCarPosition);
    swapped->transform()->SetEulerAngles(PlayerCarRotation);
    // Requested only after the car has been placed.
    if (Gameplay_Master* driver = Gameplay_Master::instance.get()) driver->SetupStreamers = true;
  });
  Invoke(kReleaseDelay, [swapped] { SetKinematic(swapped.get(), false); });
  // This timer and the next capture nothing and look up their target when they fire.
  Invoke(kAudioDelay, [] {
    if (Settings_Master* settings = Settings_Master::instance.get()) settings->Fetch_AudioSettings = true;
  });
  Invoke(kFadeBackDelay, [] {
    if (ScreenFade_Master* f = ScreenFade_Master::instance.get()) f->FadeOut = true;
  });
}

}  // namespace velmora
