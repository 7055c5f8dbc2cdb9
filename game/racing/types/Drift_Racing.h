/*
 * Declares the drift race as a set of overrides on TimedRaceComponent, which supply the clock, the
 * goal test, the display and the result text. The points live in two fields, the target and the
 * running total, and these are all that the goal test compares.
 */
#pragma once
#include "game/racing/types/TimedRaceComponent.h"

namespace velmora {

// Collect the drift points the race asks for and finish before the clock runs out; the points
// are the result.
class Drift_Racing : public TimedRaceComponent {
 public:
  static constexpr const char* kObjectiveKey = "Race_CollectPoints";
  float RequiredDriftPoints = 0;
  // A copy of the car's own counter, overwritten in TypeFrame, so a change made here alone does
  // not last.
  float TotalDriftingPoints = 0;
  VELMORA_FIELDS(Drift_Racing, RaceReward_Money, RaceReward_XP_Points, RaceReward_Golds, Distance, ActiveRacing, Clock,
                 Racing_Check, Racing_Status, Active_Counting_To_Start, Start_Counting, Setup, Counter,
                 Active_Win_Lose, RequiredDriftPoints, TotalDriftingPoints, Racing_Time_is_Up, WarningManagerIndx,
                 WarningManagerActive)

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Drift; }
  void Receive(const RaceHandOff& h) override;

 protected:
  bool WarmsUp() const override { return false; }
  const char* ObjectiveKey() const override { return kObjectiveKey; }
  RaceClock HandedClock(const RacingTypesProfile& race) const override;
  void SetupTypeTexts() override;
  void OnGo() override;
  void TypeFrame() override;
  // Reaching the target exactly is enough: 5000 of 5000 passes, 4999 does not. A target of 0 is
  // met from the start.
  bool GoalReached() const override { return RequiredDriftPoints <= TotalDriftingPoints; }
  void PostTypeResult() override;

 private:
  void ShowPoints() const;
};

}  // namespace velmora
