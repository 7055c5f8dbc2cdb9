/*
 * Fits a race against the clock onto the shared timed race by supplying its objective key, its
 * clock from the race definition and its result. It leaves the base class's goal test as it is, so
 * arriving with time left is enough to win.
 */
#pragma once
#include "game/racing/types/TimedRaceComponent.h"

namespace velmora {

// Reach the finish before the clock runs out; the time left is the result.
class TimeAttack_Racing : public TimedRaceComponent {
 public:
  static constexpr const char* kObjectiveKey = "Race_BeatTheTime";
  VELMORA_FIELDS(TimeAttack_Racing, RaceReward_Money, RaceReward_XP_Points, RaceReward_Golds, Distance, ActiveRacing,
                 Clock, Racing_Check, Racing_Status, Active_Counting_To_Start, Start_Counting, Setup, Counter,
                 Active_Win_Lose, Racing_Time_is_Up, WarningManagerIndx, WarningManagerActive)

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::TimeAttack; }

 protected:
  void TakeRow(const RaceHandOff& h) override;
  const char* ObjectiveKey() const override { return kObjectiveKey; }
  RaceClock HandedClock(const RacingTypesProfile& race) const override;
  // HandOver calls this after Racing_Status is decided and before the common result is posted.
  void PostTypeResult() override;
};

}  // namespace velmora
