#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Checkpoints_Racing;
class LapRaceComponent;
class RaceTypeComponent;
class SpeedTraps_Racing;
class Waypoints_Ref;

// On every racing car: the race markers its volume meets. It counts the waypoints passed in
// order in the current lap (a player who takes a wrong one is put back on the race line), the
// gates each car passes once, and hands the finish-line crossing to the running race, then takes
// the car's control away. Laps count only with every waypoint of the lap passed, and the count
// starts again for each lap.
class Car_RacingTrigger : public Component {
 public:
  static constexpr float kWaypointLeaveDelay = 4.0f, kGateDebounce = 0.5f;

  std::string RacingType;
  int CarIndx = 0;
  int RacingFinishIndx = 0;
  bool inRacing = false;
  bool FinishRacing = false;
  bool DisableCarController = false;
  Ref<SpeedTraps_Racing> _speedTraps_Racing;
  Ref<Checkpoints_Racing> _checkpoints_Racing;
  int _speedTraps_RacingIndx = 0, _Checkpoint_RacingIndx = 0;
  std::vector<Ref<Waypoints_Ref>> waypoints;
  std::vector<int> wayPointsPassed;
  int wayPointsPassedIndx = 0, nextWayPointsPassedIndx = 0;
  int waypointsCount = 0;
  // An opponent's crossings of the line in a lap race: its laps.
  int LapsCrossed = 0;
  bool isWayPointsPassed = false;
  bool PassedWrongWaypoint = false;
  VELMORA_FIELDS(Car_RacingTrigger, RacingType, CarIndx, RacingFinishIndx, inRacing, FinishRacing,
                 DisableCarController, _speedTraps_RacingIndx, _Checkpoint_RacingIndx, wayPointsPassed,
                 wayPointsPassedIndx, nextWayPointsPassedIndx, waypointsCount, isWayPointsPassed,
                 PassedWrongWaypoint)

  bool HasPassed(const Waypoints_Ref* w) const;
  // The waypoint counters back to a race's start (replay, quit, a new race).
  void ResetWaypoints();
  bool IsPlayer() const { return CarIndx == 0; }

  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void Waypoint(Waypoints_Ref* w);
  void SpeedTrap(GameObject* gate);
  void Checkpoint(GameObject* gate);
  void WrongWaypointAnswer();
  void FinishHandOff();
  void LapRace(LapRaceComponent& race);
  void OpponentLap(LapRaceComponent& race, bool knockout);
  void CrossedInLap();
  // A lap's waypoints start again for the next lap.
  void NewLapWaypoints();
  void FinishedOnce(RaceTypeComponent& race);
  void TakeControlAway();
};

}  // namespace velmora
