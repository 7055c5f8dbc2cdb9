#pragma once
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// Collect the drift points the race asks for and finish before the clock runs out.
class Drift_Racing : public RaceTypeComponent {
 public:
  float RequiredDriftPoints = 0;
  float TotalDriftingPoints = 0;
  VELMORA_FIELDS(Drift_Racing, RaceReward_Money, RaceReward_XP_Points, RaceReward_Golds, Distance, ActiveRacing, Clock,
                 Racing_Check, Racing_Status, Active_Counting_To_Start, Start_Counting, Setup, Counter,
                 Active_Win_Lose, RequiredDriftPoints, TotalDriftingPoints)

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Drift; }
  void Receive(const RaceHandOff& h) override;
  void Update() override;

 protected:
  bool WarmsUp() const override { return false; }
};

}  // namespace velmora
