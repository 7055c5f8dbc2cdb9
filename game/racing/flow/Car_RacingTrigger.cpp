/*
 * Follows one car through the race's trigger volumes. The trigger callbacks record waypoints,
 * speed traps and checkpoints at once, but a finish-line crossing or a wrong waypoint only raises
 * a flag that Update answers. A crossing goes from FinishRacing through FinishHandOff, which picks
 * the rule for the running race type, to DisableCarController, which TakeControlAway uses up. The
 * player's laps rest on waypoints passed in order, an opponent's on its crossings of the line.
 * CarIndx 0 marks the player, and most branches turn on it.
 */
#include "game/racing/flow/Car_RacingTrigger.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/Ai_AutoDrive.h"
#include "game/racing/ai/Ai_Profile.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/results/Gameplay_FinishLineCamera_Master.h"
#include "game/racing/template/Markers.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/racing/types/Checkpoints_Racing.h"
#include "game/racing/types/Knockout_Racing.h"
#include "game/racing/types/LapRaceComponent.h"
#include "game/racing/types/Player_AutoDrive.h"
#include "game/racing/types/SpeedTraps_Racing.h"
#include "game/shell/startup/ScreenFade_Master.h"

namespace velmora {

VELMORA_COMPONENT(Car_RacingTrigger);

namespace {

bool Holds(const std::vector<Ref<GameObject>>& cars, const GameObject* car) {
  return std::any_of(cars.begin(), cars.end(), [&](const Ref<GameObject>& c) { return c.get() == car; });
}

}  // namespace

bool Car_RacingTrigger::HasPassed(const Waypoints_Ref* w) const {
  return w && std::any_of(waypoints.begin(), waypoints.end(), [&](const Ref<Waypoints_Ref>& p) { return p.get() == w; });
}

void Car_RacingTrigger::ResetWaypoints() {
  // The pass flags are emptied here, not zeroed. The list must get its size back before a race,
  // because Waypoint looks up the previous flag from the second waypoint on and refuses the pass
  // when there is none.
  waypoints.clear();
  wayPointsPassed.clear();
  wayPointsPassedIndx = nextWayPointsPassedIndx = waypointsCount = 0;
}

void Car_RacingTrigger::Update() {
  WrongWaypointAnswer();
  // The hand-off comes before the taking of control, so a car that finishes loses its controls in
  // the same Update.
  FinishHandOff();
  TakeControlAway();
}

void Car_RacingTrigger::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject* marker = other->gameObject();
  // Only a running race takes the line: a car standing over it when a race is built again (a
  // replay right after the finish) has not finished the new one.
  const RaceTypeComponent* race = inRacing ? RaceTypeComponent::Running(RacingType) : nullptr;
  // RacingFinishIndx stays 1 until FinishHandOff has run, so several finish volumes met before the
  // next Update count as one crossing.
  if (marker->GetComponent<FinishLine>() && RacingFinishIndx == 0 && race && race->ActiveRacing) {
    FinishRacing = true;
    RacingFinishIndx = 1;
  }
  if (!inRacing) return;
  if (marker->GetComponent<SpeedTrap_Ref>()) SpeedTrap(marker);
  if (marker->GetComponent<Checkpoint_Ref>()) Checkpoint(marker);
  if (auto* w = marker->GetComponent<Waypoints_Ref>()) Waypoint(w);
}

void Car_RacingTrigger::OnTriggerExit(Collider* other) {
  if (!inRacing || !other || !other->gameObject()->GetComponent<Waypoints_Ref>()) return;
  Invoke(kWaypointLeaveDelay, [this] { isWayPointsPassed = false; });
}

void Car_RacingTrigger::SpeedTrap(GameObject* gate) {
  if (_speedTraps_RacingIndx == 1) return;
  // The cast is unchecked: the race running under this name must be a SpeedTraps_Racing. A null
  // result stays null and is looked up again at a later gate.
  if (!_speedTraps_Racing)
    _speedTraps_Racing = static_cast<SpeedTraps_Racing*>(RaceTypeComponent::Running("SpeedTrap"));
  auto* trap = gate->GetComponent<SpeedTrap_Ref>();
  SpeedTraps_Racing* race = _speedTraps_Racing.get();
  // The gate itself remembers its cars, so a car that comes back to it adds no second speed while
  // it is on that list.
  if (!Holds(trap->TriggeredCars, gameObject())) {
    trap->TriggeredCars.push_back(gameObject());
    // A car past the race's lists (more cars than the template counted) has no list to fill.
    if (race && CarIndx >= 0 && CarIndx < static_cast<int>(race->speedTraps.size())) {
      const CarController* hub = gameObject()->GetComponent<CarController>();
      // A car without a CarController records 0, so its list still gains an entry for this gate.
      race->speedTraps[static_cast<size_t>(CarIndx)].Speeds.push_back(hub ? hub->Speed : 0);
      race->ClearTotalSpeed = true;
    }
    // Until the delayed call below clears this, further trap volumes are ignored for this car.
    _speedTraps_RacingIndx = 1;
  }
  Invoke(kGateDebounce, [this] { _speedTraps_RacingIndx = 0; });
}

// Only the player's passes add checkpoint time: the clock is the player's.
void Car_RacingTrigger::Checkpoint(GameObject* gate) {
  if (_Checkpoint_RacingIndx == 1) return;
  if (!_checkpoints_Racing)
    _checkpoints_Racing = static_cast<Checkpoints_Racing*>(RaceTypeComponent::Running("Checkpoints"));
  auto* checkpoint = gate->GetComponent<Checkpoint_Ref>();
  if (!Holds(checkpoint->TriggeredCars, gameObject())) {
    checkpoint->TriggeredCars.push_back(gameObject());
    if (Checkpoints_Racing* race = _checkpoints_Racing.get(); race && IsPlayer()) race->GetCurrentCheckpointExtraTime = true;
    _Checkpoint_RacingIndx = 1;
  }
  Invoke(kGateDebounce, [this] { _Checkpoint_RacingIndx = 0; });
}

void Car_RacingTrigger::Waypoint(Waypoints_Ref* w) {
  isWayPointsPassed = true;
  // For the player, Indx must equal the next index expected. With flags 1, 1, 0, 0 and both
  // indices at 2, waypoint 2 is accepted: its flag becomes 1 and both indices move to 3.
  if (w->Indx == nextWayPointsPassedIndx) {
    w->isCheckedByPlayer = true;
    if (IsPlayer()) {
      const bool previousPassed = wayPointsPassedIndx == 0 ||
                                  (wayPointsPassedIndx - 1 < static_cast<int>(wayPointsPassed.size()) &&
                                   wayPointsPassed[static_cast<size_t>(wayPointsPassedIndx - 1)] == 1);
      if (previousPassed && !HasPassed(w)) {
        waypoints.push_back(w);
        if (wayPointsPassedIndx < static_cast<int>(wayPointsPassed.size()))
          wayPointsPassed[static_cast<size_t>(wayPointsPassedIndx)] = 1;
        ++wayPointsPassedIndx;
        ++nextWayPointsPassedIndx;
        ++waypointsCount;
        w->disableMeshRenderers = true;
      }
    } else if (!HasPassed(w)) {
      waypoints.push_back(w);
      ++waypointsCount;
    }
  } else if (IsPlayer() && !w->isCheckedByPlayer) {
    isWayPointsPassed = false;
    PassedWrongWaypoint = true;
    if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
  }
}

// Behind the black screen the progress spline puts the car back at the last waypoint it passed
// in order (the start of the race when none), not wherever the progress runner was last asked.
void Car_RacingTrigger::WrongWaypointAnswer() {
  if (!PassedWrongWaypoint) return;
  ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  // The flag stays up until the screen is fully black, so the jump is not seen; without a fade
  // object the answer comes at once.
  if (fade && fade->FadeValue < 1.0f) return;
  if (SplineInfo* progress = SplineInfo::instance.get()) {
    const Spline* line = progress->_ProgressSpline.get();
    // The list is also empty just after a new lap begins, so a miss before the lap's first
    // waypoint sends the car to distance 0.
    const Waypoints_Ref* last = waypoints.empty() ? nullptr : waypoints.back().get();
    progress->PositionZ = line && last ? static_cast<int>(line->NearestDistance(last->transform()->position())) : 0;
    progress->StopForMissed_WayPoint = true;
    progress->StopForMissed_WayPointIndx = 0;
    progress->CheckForMissed_WayPoint = true;
  }
  PassedWrongWaypoint = false;
}

void Car_RacingTrigger::FinishedOnce(RaceTypeComponent& race) {
  // The list keeps the cars in the order they finished, and a car already on it changes nothing,
  // so the player's finish effects below run once per race list.
  if (Holds(race.CarsOnFinishLine, gameObject())) return;
  race.CarsOnFinishLine.push_back(gameObject());
  if (!IsPlayer()) return;
  race.Racing_Check = true;
  // The finish-line camera shows the player's last crossing only.
  if (auto* camera = Gameplay_FinishLineCamera_Master::instance.get()) camera->Trigger_FinishLine_CameraNow = true;
  // Only the component is destroyed; the car object stays.
  if (auto* lane = gameObject()->GetComponent<Player_AutoDrive>()) Destroy(lane);
}

void Car_RacingTrigger::FinishHandOff() {
  if (!FinishRacing) return;
  using T = RacingTypesProfile::RacingTypes;
  RaceTypeComponent* race = RaceTypeComponent::Running(RacingType);
  RacingTypesProfile::RacingTypes type;
  if (race && RacingTypesProfile::TypeFromName(RacingType, type)) {
    switch (type) {
      // These types do not enter the car in CarsOnFinishLine; the player's crossing just raises
      // the race's check and the camera.
      case T::Drift:
      case T::TimeAttack:
        if (IsPlayer()) {
          race->Racing_Check = true;
          if (auto* camera = Gameplay_FinishLineCamera_Master::instance.get()) camera->Trigger_FinishLine_CameraNow = true;
        }
        DisableCarController = true;
        break;
      case T::Drag:
      case T::Sprint: {
        FinishedOnce(*race);
        if (type == T::Sprint && !IsPlayer())
          if (RacingPositionManager* positions = RacingPositionManager::instance.get()) positions->CarFinished(gameObject());
        DisableCarController = true;
        break;
      }
      case T::Checkpoints:
      case T::SpeedTrap:
        if (IsPlayer()) FinishedOnce(*race);
        else race->CarsOnFinishLine.push_back(gameObject());
        DisableCarController = true;
        break;
      case T::Circuits:
      case T::Knockout:
        // The cast is unchecked, so the components of both lap types must derive from
        // LapRaceComponent.
        LapRace(static_cast<LapRaceComponent&>(*race));
        break;
    }
  }
  // Arms the line again, which lap races need because the same car crosses it once per lap. A
  // crossing with no running race is dropped here.
  if (RacingFinishIndx == 1) RacingFinishIndx = 0;
  FinishRacing = false;
}

// Every waypoint of the lap passed in order before the line counts the player's lap; the lap's
// waypoints then start again, so the next lap is counted the same way.
void Car_RacingTrigger::LapRace(LapRaceComponent& race) {
  const bool knockout = race.type() == RacingTypesProfile::RacingTypes::Knockout;
  if (!IsPlayer()) {
    OpponentLap(race, knockout);
    return;
  }
  const int w = RacingPositionManager::instance ? static_cast<int>(RacingPositionManager::instance->Waypoints.size()) : 0;
  auto lapDone = [&] {
    // waypoints holds this lap's passes, while waypointsCount runs on over the whole race. With 10
    // waypoints on lap 2, the lap is done at 10 in the list and a count of at most 20. With no
    // waypoints, or LapsCount still 0, no lap is ever done.
    return w * race.LapsCount != 0 && waypointsCount <= w * race.LapsCount && static_cast<int>(waypoints.size()) >= w;
  };
  if (race.LapsCount < race.TotalLaps) {
    if (race.isReadyToTriggerNewLap && lapDone()) {
      // Must follow the lapDone test, since it empties the list that the test measures. LapsCount
      // is not raised here; Newlap tells the race that a lap was completed.
      NewLapWaypoints();
      race.isReadyToTriggerNewLap = false;
      race.Newlap = true;
      if (knockout) CrossedInLap();
    }
    return;
  }
  // On the last lap isReadyToTriggerNewLap is not asked for: a complete set of waypoints is enough
  // to finish.
  if (Holds(race.CarsOnFinishLine, gameObject()) || !lapDone()) return;
  NewLapWaypoints();
  race.Newlap = true;
  race.isReadyToTriggerNewLap = false;
  race.LapsCount = race.TotalLaps;
  FinishedOnce(race);
  DisableCarController = true;
}

// An opponent's laps are its own crossings of the line (the grid stands past it), not the
// player's: its last crossing finishes it, once, whatever lap the player is on.
void Car_RacingTrigger::OpponentLap(LapRaceComponent& race, bool knockout) {
  if (Holds(race.CarsOnFinishLine, gameObject())) return;
  // With TotalLaps 3, the first two crossings count 1 and 2 and return, and the third goes on to
  // finish. The test above keeps a finished car from counting further.
  if (++LapsCrossed < race.TotalLaps) {
    if (knockout) CrossedInLap();
    return;
  }
  race.CarsOnFinishLine.push_back(gameObject());
  DisableCarController = true;
}

void Car_RacingTrigger::CrossedInLap() {
  RacingPositionManager* positions = RacingPositionManager::instance.get();
  // A car is entered once until the list is emptied, and KnockoutCarNow is raised only along with
  // a new entry.
  if (!positions || Holds(positions->Cars_LiveSortOnFinish, gameObject())) return;
  positions->Cars_LiveSortOnFinish.push_back(gameObject());
  positions->KnockoutCarNow = true;
}

void Car_RacingTrigger::NewLapWaypoints() {
  // Unchecking them makes an out-of-order pass in the next lap count as wrong again. The flags
  // below keep their size, and waypointsCount is left alone because lapDone compares it with the
  // laps so far.
  for (const Ref<Waypoints_Ref>& w : waypoints)
    if (w) w->isCheckedByPlayer = false;
  waypoints.clear();
  std::fill(wayPointsPassed.begin(), wayPointsPassed.end(), 0);
  wayPointsPassedIndx = nextWayPointsPassedIndx = 0;
}

// The player's car rolls on straight at full throttle until the finish-line camera stops it;
// an opponent's driving stops and it brakes.
void Car_RacingTrigger::TakeControlAway() {
  if (!DisableCarController) return;
  if (CarController* hub = gameObject()->GetComponent<CarController>()) {
    hub->AiInput = true;
    hub->_SteerAxis = 0;
    hub->_ThrottleAxis = IsPlayer() ? 1.0f : 0.0f;
    hub->_BrakeAxis = IsPlayer() ? 0.0f : 1.0f;
    // The combined axis has to agree with the two separate ones: 1 is full throttle, -1 full
    // brake.
    hub->_ThrottleAndBrakeAxis = IsPlayer() ? 1.0f : -1.0f;
  }
  if (!IsPlayer()) {
    if (auto* ai = gameObject()->GetComponentInChildren<Ai_Profile>(true)) ai->DisableAiCar = true;
    if (auto* older = gameObject()->GetComponentInChildren<Ai_AutoDrive>(true)) older->Stop();
  }
  // The inputs are written once per finish, not in every frame.
  DisableCarController = false;
}

}  // namespace velmora
