/*
 * Ranks the cars of a race by straight-line distance to one target waypoint, and removes the last
 * car of a knock-out lap. Cars enter through Register, the player first. Start gathers the
 * waypoints, and Update then acts on one-shot flags, copies the registered cars into the live
 * arrays when SetupArrays is raised, and ranks them every frame. The car lists and their distance
 * lists are parallel, so whatever adds, sorts or drops a car must treat both alike.
 */
#include "game/racing/flow/RacingPositionManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/ComponentRegistry.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/racing/types/Knockout_Racing.h"
#include "game/racing/types/LapRaceComponent.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(RacingPositionManager);

namespace {

bool Holds(const std::vector<Ref<GameObject>>& cars, const GameObject* car) {
  return std::any_of(cars.begin(), cars.end(), [&](const Ref<GameObject>& c) { return c.get() == car; });
}

// An index past the end is ignored, so a distance list shorter than its car list does no harm when
// a car is dropped.
template <class V>
void EraseAt(V& v, size_t i) {
  if (i < v.size()) v.erase(v.begin() + static_cast<long>(i));
}

}  // namespace

// The newest race's ranking takes over from one a race left behind.
void RacingPositionManager::Awake() {
  // An instance already held by another race is left alone here; Start replaces it
  // unconditionally.
  if (!instance || instance.get() == this) instance = this;
  Positions_Names = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
}

const std::string& RacingPositionManager::PlaceName(int place) const {
  // The result is a reference, so the empty name must outlive the call.
  static const std::string none;
  return place >= 1 && place <= static_cast<int>(Positions_Names.size()) ? Positions_Names[static_cast<size_t>(place - 1)]
                                                                          : none;
}

GameObject* RacingPositionManager::Player() const {
  // The player is recognised only by being first in registration order, so no opponent may be
  // registered before it.
  return Cars_DefaultSort.empty() ? nullptr : Cars_DefaultSort.front().get();
}

void RacingPositionManager::Register(GameObject* car) {
  // Null and repeated cars are refused before any list is touched, which keeps Cars_LiveSort and
  // CarDistance the same length.
  if (!car || Holds(Cars_DefaultSort, car)) return;
  Cars_DefaultSort.push_back(car);
  Cars_LiveSort.push_back(car);
  CarDistance.push_back(0.0f);
}

void RacingPositionManager::CarFinished(GameObject* car) {
  // finished_ and CarsCountOnFinish grow together: LiveSorting skips the listed cars while
  // counting and then adds the count.
  if (!car || Holds(finished_, car)) return;
  finished_.push_back(car);
  ++CarsCountOnFinish;
}

void RacingPositionManager::Start() {
  instance = this;
  Waypoints.clear();
  for (Waypoints_Ref* w : gameObject()->GetComponentsInChildren<Waypoints_Ref>(true)) Waypoints.push_back(w);
  GameObject* player = Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr;
  // The player's trigger gets one zeroed entry per waypoint, so this must follow the gathering
  // above.
  if (auto* trigger = player ? player->GetComponent<Car_RacingTrigger>() : nullptr)
    trigger->wayPointsPassed.assign(Waypoints.size(), 0);
  // Whatever value the field held before is replaced by the constant.
  WaypointMinimumDistance = kWaypointMinimumDistance;
  // With an index outside the list TargetPoint is not set here, and LiveSorting does nothing while
  // it is empty.
  if (WaypointIndx >= 0 && WaypointIndx < static_cast<int>(Waypoints.size()) && Waypoints[static_cast<size_t>(WaypointIndx)])
    TargetPoint = Waypoints[static_cast<size_t>(WaypointIndx)]->gameObject();
  setupWaypointsIndxNow = true;
  Invoke(kHideMarkersDelay, [this] { disableWaypointsMeshesNow = true; });
}

void RacingPositionManager::Update() {
  if (setupWaypointsIndxNow) {
    for (size_t i = 0; i < Waypoints.size(); ++i)
      if (Waypoints[i]) Waypoints[i]->Indx = static_cast<int>(i);
    setupWaypointsIndxNow = false;
  }
  if (disableWaypointsMeshesNow) {
    // The first two waypoints are left out, as they are the ones the cars meet first; with fewer
    // than three, none is hidden.
    for (size_t i = 2; Waypoints.size() >= 3 && i < Waypoints.size(); ++i)
      if (Waypoints[i]) Waypoints[i]->disableMeshRenderers_OnStart = true;
    disableWaypointsMeshesNow = false;
  }
  // RacingSetupManager raises this once the whole grid is registered. A car registered later stays
  // out of the live ranking until it is raised again.
  if (SetupArrays) {
    Final_Cars_LiveSort = Cars_LiveSort;
    _CarDistance = CarDistance;
    // LiveSorting writes _CarDistance by car index without a bounds check, so the lengths must
    // match.
    _CarDistance.resize(Final_Cars_LiveSort.size(), 0.0f);
    LiveSorting_Calculations_Active = true;
    SetupArrays = false;
  }
  LiveSorting();
  KnockOut();
}

// The leader reaching the target moves it on for everybody; on a lap race the target goes round
// again after the last waypoint.
void RacingPositionManager::AdvanceTarget() {
  const bool laps = gameObject()->GetComponent<LapRaceComponent>() != nullptr;
  const int n = static_cast<int>(Waypoints.size());
  for (const Ref<GameObject>& car : Cars_DefaultSort) {
    if (!car || !TargetPoint || n < 2) continue;
    // TargetPoint is read afresh for each car, so a car later in the list is measured against a
    // target that an earlier one has just moved. Exactly 15 m counts as reached.
    if (glm::distance(car->transform()->position(), TargetPoint->transform()->position()) > WaypointMinimumDistance) continue;
    Waypoints_Ref* target = Waypoints[static_cast<size_t>(WaypointIndx)].get();
    if (!target || target->isChecked) continue;
    // With four waypoints, index 2 moves on to 3. At 3 a lap race returns to 0, while any other
    // race keeps the last waypoint as its target.
    if (WaypointIndx < n - 1) {
      target->isChecked = true;
      ++WaypointIndx;
    } else if (laps) {
      // Checked waypoints are refused as targets above, so without this reset the next lap would
      // stall at the first one.
      for (const Ref<Waypoints_Ref>& w : Waypoints)
        if (w) w->isChecked = false;
      WaypointIndx = 0;
    } else {
      continue;
    }
    Waypoints_Ref* next = Waypoints[static_cast<size_t>(WaypointIndx)].get();
    if (!next) continue;
    next->activateMeshRenderers = true;
    // The waypoint after the next is shown early unless it is the last: with five, reaching index
    // 3 does not yet show index 4.
    if (WaypointIndx + 1 < n - 1 && Waypoints[static_cast<size_t>(WaypointIndx + 1)])
      Waypoints[static_cast<size_t>(WaypointIndx + 1)]->activateMeshRenderers = true;
    TargetPoint = next->gameObject();
  }
}

// The player's place counts the opponents that finished and those still racing ahead of it;
// a finished opponent is not counted twice.
void RacingPositionManager::LiveSorting() {
  if (!TargetPoint || !LiveSorting_Calculations_Active) return;
  AdvanceTarget();
  const glm::vec3 target = TargetPoint->transform()->position();
  for (size_t i = 0; i < Final_Cars_LiveSort.size(); ++i) {
    // An empty entry gets a huge distance and so sorts behind the real cars.
    const float d = Final_Cars_LiveSort[i] ? glm::distance(Final_Cars_LiveSort[i]->transform()->position(), target) : 1e9f;
    if (i < CarDistance.size()) CarDistance[i] = d;
    _CarDistance[i] = d;
  }
  std::vector<size_t> order(Final_Cars_LiveSort.size());
  std::iota(order.begin(), order.end(), 0);
  // Indices are sorted rather than cars, so both lists can be rebuilt in one order: distances 40,
  // 12, 25 give 1, 2, 0. Equal distances keep their previous order, which stops places from
  // flickering.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return _CarDistance[a] < _CarDistance[b]; });
  std::vector<Ref<GameObject>> cars;
  std::vector<float> distances;
  for (size_t i : order) {
    cars.push_back(Final_Cars_LiveSort[i]);
    distances.push_back(_CarDistance[i]);
  }
  Final_Cars_LiveSort = std::move(cars);
  _CarDistance = std::move(distances);
  const GameObject* player = Player();
  int ahead = 0;
  for (const Ref<GameObject>& car : Final_Cars_LiveSort) {
    if (car.get() == player) break;
    if (!Holds(finished_, car.get())) ++ahead;
  }
  const int cars_ = std::max(static_cast<int>(Cars_DefaultSort.size()), 1);
  // One unfinished car ahead and two finished opponents give place 4, capped at the number of
  // registered cars.
  PlayerPositionIndx = std::min(ahead + CarsCountOnFinish + 1, cars_);
}

void RacingPositionManager::Drop(GameObject* car) {
  // Walking backwards keeps the remaining indices valid after an erase.
  for (size_t i = Cars_DefaultSort.size(); i-- > 0;)
    if (Cars_DefaultSort[i].get() == car) EraseAt(Cars_DefaultSort, i);
  for (size_t i = Cars_LiveSort.size(); i-- > 0;)
    if (Cars_LiveSort[i].get() == car) {
      EraseAt(Cars_LiveSort, i);
      EraseAt(CarDistance, i);
    }
  for (size_t i = Final_Cars_LiveSort.size(); i-- > 0;)
    if (Final_Cars_LiveSort[i].get() == car) {
      EraseAt(Final_Cars_LiveSort, i);
      EraseAt(_CarDistance, i);
    }
}

// Once every car still in the race has crossed the line in this lap, the last of them is out; the
// next lap's crossings are counted afresh.
void RacingPositionManager::KnockOut() {
  if (!KnockoutCarNow) return;
  // Cleared before the count is tested, so each crossing has to raise the flag again.
  KnockoutCarNow = false;
  // With four cars left, three crossings change nothing; the fourth completes the lap and its car
  // is the one at the back.
  if (Cars_LiveSortOnFinish.empty() || Cars_LiveSortOnFinish.size() < Cars_DefaultSort.size()) return;
  GameObject* out = Cars_LiveSortOnFinish.back().get();
  const int crossed = static_cast<int>(Cars_LiveSortOnFinish.size());
  Cars_LiveSortOnFinish.clear();
  if (!out) return;
  // Must be asked before Drop, which takes the car out of the list that Player reads.
  const bool player = out == Player();
  Drop(out);
  // A knocked-out player keeps its car and the race receives the place, 4 after four crossings. An
  // opponent leaves the ranking at once but its object stays for 2.5 seconds.
  if (player) {
    if (auto* race = gameObject()->GetComponent<Knockout_Racing>()) {
      race->ActiveRacing = false;
      race->Position = crossed;
      race->Racing_Check = true;
    }
    if (auto* trigger = out->GetComponent<Car_RacingTrigger>()) trigger->DisableCarController = true;
  } else {
    Destroy(out, kKnockedOutDestroyDelay);
  }
}

}  // namespace velmora
