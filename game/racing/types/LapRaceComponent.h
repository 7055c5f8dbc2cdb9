#pragma once
#include <string>
#include <vector>

#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// What the circuit and knockout races share: laps of a closed route on a lap clock, the time of
// every lap and the best lap. The car trigger counts a lap only with every waypoint of it passed.
class LapRaceComponent : public RaceTypeComponent {
 public:
  int TotalLaps = 0;
  int LapsCount = 1;
  int BestMinutes = 0, BestSeconds = 0, BestMilliseconds = 0;
  std::string BestTime;
  std::vector<std::string> LapsTimes;
  int newTime = 0, newBestTime = 0;
  // Request from the car trigger: the player finished a lap; raised only while ready.
  bool Newlap = false;
  bool isReadyToTriggerNewLap = true;
  VELMORA_FIELDS(LapRaceComponent, RaceReward_Money, RaceReward_XP_Points, Position, ActiveRacing, Clock, Timer,
                 Racing_Check, Racing_Status, Active_Counting_To_Start, Counter, Active_Win_Lose, TotalLaps, LapsCount,
                 BestMinutes, BestSeconds, BestMilliseconds, BestTime, LapsTimes, newTime, newBestTime, Newlap,
                 isReadyToTriggerNewLap)

  void Receive(const RaceHandOff& h) override;
  void Start() override;
  void Update() override;

 protected:
  // The place the check decides, and whether it wins.
  virtual int CheckedPosition() const;

 private:
  void LapEnd();
  void RacingFrame();
  void Check();
  static int Whole(const RaceClock& c);
  bool clockRuns_ = false;
};

}  // namespace velmora
