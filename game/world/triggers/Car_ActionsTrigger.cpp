/*
 * Feeds the car's trigger contacts to the masters that own the race icons, station, garage, border
 * and speed cameras, and flags objectives and dialogues directly. Update keeps Speed current; the
 * three contact handlers first ask Listening, then hand the contact to RaceZone, then test the
 * other object for a marker component. Stop zones also need StoppedFreely, and their hold flags
 * sit on the station and garage masters: Stay raises them when it shows the prompt, Exit lowers
 * them for the next stop.
 */
#include "game/world/triggers/Car_ActionsTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/world/markers/Markers.h"
#include "game/world/story/ObjectivesTrigger.h"
#include "game/world/story/StoryDialogueTrigger.h"
#include "game/world/navigator/GamePlayMap_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/respawn/GameplayPlayerRespawn_Master.h"
#include "game/world/speedcams/Gameplay_SpeedTrap_Master.h"
#include "game/world/speedcams/SpeedTrapCamera_Ref.h"
#include "game/world/station/GameplayGasStation_Master.h"

namespace velmora {

VELMORA_COMPONENT(Car_ActionsTrigger);

namespace {

// The prompt of a stop zone: the nitrous button makes room for it.
void ShowPrompt(Ref<GameObject> Shared_Ui_Master::*prompt, bool on) {
  // The member pointer lets the station and garage prompts share one switch.
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->Controller_Nitrous, !on);
    SetActive(ui->*prompt, on);
  }
}

template <class T>
bool Carries(Collider* other) {
  return other && other->gameObject()->GetComponent<T>() != nullptr;
}

}  // namespace

void Car_ActionsTrigger::Update() {
  if (auto* hub = gameObject()->GetComponent<CarController>()) Speed = hub->Speed;
}

bool Car_ActionsTrigger::Listening() const {
  // Asked afresh at each contact, so a change of isPlayer or isCarActive counts from the next
  // contact on.
  const Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
  return profile && profile->isPlayer && profile->isCarActive;
}

// The full map is closed and the car takes part in no race.
bool Car_ActionsTrigger::StoppedFreely() const {
  GamePlayMap_Master* map = GamePlayMap_Master::instance.get();
  // The limit is inclusive: a Speed of 3 counts as stopped, 4 does not. A missing map master
  // counts as a closed map.
  return Speed <= kStoppedSpeed && !(map && map->MapNavigatorActive) && !InRace();
}

bool Car_ActionsTrigger::InRace() const {
  MapRaces* races = MapRaces::current.get();
  return races && races->CarInRace(gameObject());
}

// Race icons belong to the races: the world only tells them when the car stopped at one (the
// card is asked for once per stop) or left it while no race runs.
void Car_ActionsTrigger::RaceZone(Collider* other, MapRaces::Contact contact) {
  MapRaces* races = MapRaces::current.get();
  if (!races || !other) return;
  // Leaving skips the stop check, since a car driving out is usually above the limit; at Speed 20
  // the races still hear of it unless inRacing is set.
  if (contact == MapRaces::Contact::Exit) {
    GameplayPause_Master* pause = GameplayPause_Master::instance.get();
    if (!(pause && pause->inRacing)) races->RaceZone(*this, other->gameObject(), contact);
    return;
  }
  // Enter passes whatever CheckRaceDataIndx holds; Stay passes only while it is 0, or a parked car
  // would ask again on each contact.
  if (!StoppedFreely() || (contact == MapRaces::Contact::Stay && CheckRaceDataIndx != 0)) return;
  races->RaceZone(*this, other->gameObject(), contact);
}

void Car_ActionsTrigger::OnTriggerEnter(Collider* other) {
  if (!Listening()) return;
  RaceZone(other, MapRaces::Contact::Enter);
  GameplayGasStation_Master* station = GameplayGasStation_Master::instance.get();
  // Entry does not raise isGasStationOnHold, so the first Stay that finds the car stopped still
  // shows the prompt and latches it.
  if (Carries<GasStation_Ref>(other) && !disableGasStationTrigger && StoppedFreely() && station &&
      !station->isGasStationStage)
    ShowPrompt(&Shared_Ui_Master::GasStationInfoContainer, true);
  Gameplay_PlayerCars_Master* garage = Gameplay_PlayerCars_Master::instance.get();
  if (Carries<Gameplay_MyGarage_Ref>(other) && StoppedFreely() && garage && !garage->isGameplay_MyGarage_Stage)
    ShowPrompt(&Shared_Ui_Master::Gameplay_Garage_InfoContainer, true);
  if (auto* objective = other ? other->gameObject()->GetComponent<ObjectivesTrigger>() : nullptr)
    objective->ActivateObjective = true;
  // Dialogue triggers of the open world; a race's own triggers are its race trigger's.
  if (auto* dialogue = other ? other->gameObject()->GetComponent<StoryDialogueTrigger>() : nullptr)
    dialogue->activateStoryDialogueNow = true;
  if (Carries<Boarder_Ref>(other))
    if (auto* respawn = GameplayPlayerRespawn_Master::instance.get()) respawn->isCrossBoarderWarning = true;
  // A switched-off speed-camera master takes no pass (it would run stale when switched on again).
  Gameplay_SpeedTrap_Master* traps = Gameplay_SpeedTrap_Master::instance.get();
  if (auto* camera = other ? other->gameObject()->GetComponent<SpeedTrapCamera_Ref>() : nullptr;
      camera && traps && traps->isActiveAndEnabled()) {
    traps->speedTrapCamera_Ref = camera;
    traps->triggerSpeedTrapCamera = true;
  }
}

// Catches the car that drove in too fast for Enter: at Speed 40 no stop prompt shows, and the
// first contact at 3 or less brings it up.
void Car_ActionsTrigger::OnTriggerStay(Collider* other) {
  if (!Listening()) return;
  RaceZone(other, MapRaces::Contact::Stay);
  GameplayGasStation_Master* station = GameplayGasStation_Master::instance.get();
  if (Carries<GasStation_Ref>(other) && !disableGasStationTrigger && StoppedFreely() && station &&
      !station->isGasStationOnHold) {
    ShowPrompt(&Shared_Ui_Master::GasStationInfoContainer, true);
    // Without this latch the prompt would be switched on again at each contact, even after another
    // screen had closed it.
    station->isGasStationOnHold = true;
  }
  Gameplay_PlayerCars_Master* garage = Gameplay_PlayerCars_Master::instance.get();
  if (Carries<Gameplay_MyGarage_Ref>(other) && StoppedFreely() && garage && !garage->isGameplay_MyGarage_OnHold) {
    ShowPrompt(&Shared_Ui_Master::Gameplay_Garage_InfoContainer, true);
    garage->isGameplay_MyGarage_OnHold = true;
  }
}

void Car_ActionsTrigger::OnTriggerExit(Collider* other) {
  if (!Listening()) return;
  RaceZone(other, MapRaces::Contact::Exit);
  // No speed test here: the prompt must go however fast the car leaves, and the lowered hold flag
  // lets the next stop show it again.
  if (Carries<GasStation_Ref>(other) && !disableGasStationTrigger) {
    ShowPrompt(&Shared_Ui_Master::GasStationInfoContainer, false);
    if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) SetActive(ui->TutorialGasStationInfoContainer, false);
    if (auto* station = GameplayGasStation_Master::instance.get()) station->isGasStationOnHold = false;
  }
  if (Carries<Gameplay_MyGarage_Ref>(other)) {
    ShowPrompt(&Shared_Ui_Master::Gameplay_Garage_InfoContainer, false);
    if (auto* garage = Gameplay_PlayerCars_Master::instance.get()) garage->isGameplay_MyGarage_OnHold = false;
  }
}

}  // namespace velmora
