/*
 * Ranks the cars by the sum of their trap speeds. Receive sizes one list per car, a raised
 * ClearTotalSpeed makes Recount rebuild the sums, and Check turns the player's place into a win or
 * a loss. Index 0 must stay the player throughout, since PlaceOf compares the other sums with the
 * front one.
 */
#include "game/racing/types/SpeedTraps_Racing.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/core/ComponentRegistry.h"
#include "game/racing/flow/RacingPositionManager.h"

namespace velmora {

VELMORA_COMPONENT(SpeedTraps_Racing);

int SpeedTraps_Racing::PlaceOf(const std::vector<int>& totals) {
  if (totals.empty()) return 0;
  // Only strictly higher sums count: 300 against 350 and 300 gives place 2. Before any trap is
  // passed all sums are 0, so the place is 1.
  return 1 + static_cast<int>(std::count_if(totals.begin(), totals.end(), [&](int t) { return t > totals.front(); }));
}

// The lists follow the cars the grid placed: a template counts its opponents ahead of the
// draw, which may bring fewer or more.
void SpeedTraps_Racing::Receive(const RaceHandOff& h) {
  Take(h, true, false);
  const RacingPositionManager* positions = Positions();
  const size_t cars = positions ? std::max<size_t>(positions->Cars_DefaultSort.size(), 1) : 1;
  speedTraps.resize(cars);
  speedTraps_Total.assign(cars, 0);
  speedTraps_TotalSorted.assign(cars, 0);
  Active_Counting_To_Start = true;
}

void SpeedTraps_Racing::Update() {
  TemplateCountdown();
  // Sums are refreshed before the ranking and the check, so a trap reported before this update
  // still counts in a decision made now.
  Recount();
  Position = PlaceOf(speedTraps_Total);
  if (Racing_Check) Check();
  HandOverStatus();
}

void SpeedTraps_Racing::Recount() {
  if (!ClearTotalSpeed) return;
  ClearTotalSpeed = false;
  speedTraps_Total.assign(speedTraps.size(), 0);
  for (size_t i = 0; i < speedTraps.size(); ++i)
    speedTraps_Total[i] = std::accumulate(speedTraps[i].Speeds.begin(), speedTraps[i].Speeds.end(), 0);
  // Sorting works on a copy, because sorting the totals themselves would move the player from the
  // front.
  speedTraps_TotalSorted = speedTraps_Total;
  std::sort(speedTraps_TotalSorted.begin(), speedTraps_TotalSorted.end(), std::greater<int>());
}

void SpeedTraps_Racing::Check() {
  // Cleared before the decided_ test, so a late request is dropped instead of staying pending.
  Racing_Check = false;
  if (decided_) return;
  decided_ = true;
  ActiveRacing = false;
  Position = PlaceOf(speedTraps_Total);
  Racing_Status = Position == 1 ? 1 : 0;
  Active_Win_Lose = true;
}

}  // namespace velmora
