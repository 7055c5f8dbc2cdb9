#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Waypoints_Ref;

// The live ranking of a race, on a race template's root: the cars ranked by their distance to
// one shared target waypoint that moves on as the cars reach it, the player's place, the
// knock-out of the last car over the line each lap, and the waypoints' markers (the next two
// shown).
class RacingPositionManager : public Component {
 public:
  static constexpr float kWaypointMinimumDistance = 15.0f;
  static constexpr float kHideMarkersDelay = 2.0f, kKnockedOutDestroyDelay = 2.5f;
  static constexpr int kMostCars = 8;

  static inline Ref<RacingPositionManager> instance;

  std::vector<Ref<Waypoints_Ref>> Waypoints;
  Ref<GameObject> TargetPoint;
  int WaypointIndx = 0;
  float WaypointMinimumDistance = kWaypointMinimumDistance;
  std::vector<std::string> Positions_Names;
  std::vector<Ref<GameObject>> Cars_DefaultSort, Cars_LiveSort, Final_Cars_LiveSort;
  std::vector<float> CarDistance, _CarDistance;
  std::vector<Ref<GameObject>> Cars_LiveSortOnFinish;
  int PlayerPositionIndx = 1;
  int CarsCountOnFinish = 0;
  bool setupWaypointsIndxNow = false, disableWaypointsMeshesNow = false, SetupArrays = false;
  bool LiveSorting_Calculations_Active = false, KnockoutCarNow = false;
  VELMORA_FIELDS(RacingPositionManager, WaypointIndx, WaypointMinimumDistance, Positions_Names, PlayerPositionIndx,
                 CarsCountOnFinish, setupWaypointsIndxNow, disableWaypointsMeshesNow, SetupArrays,
                 LiveSorting_Calculations_Active, KnockoutCarNow)

  // The place label of a 1-based place, "" outside the eight names.
  const std::string& PlaceName(int place) const;
  // A car joins the ranking (the player first, then the AI cars in grid order).
  void Register(GameObject* car);
  // An opponent crossed the sprint's line: it counts ahead of the player from now on, once.
  void CarFinished(GameObject* car);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void LiveSorting();
  void AdvanceTarget();
  void KnockOut();
  void Drop(GameObject* car);
  GameObject* Player() const;
  std::vector<Ref<GameObject>> finished_;
};

}  // namespace velmora
