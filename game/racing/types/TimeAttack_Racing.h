#pragma once
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// Reach the finish before the clock runs out.
class TimeAttack_Racing : public RaceTypeComponent {
 public:
  VELMORA_FIELDS(TimeAttack_Racing, RaceReward_Money, RaceReward_XP_Points, RaceReward_Golds, Distance, ActiveRacing,
                 Clock, Racing_Check, Racing_Status, Active_Counting_To_Start, Start_Counting, Setup, Counter,
                 Active_Win_Lose)

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::TimeAttack; }
  void Receive(const RaceHandOff& h) override;
  void Update() override;
};

}  // namespace velmora
