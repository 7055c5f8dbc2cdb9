#pragma once
#include <vector>

#include "engine/reflect/Record.h"
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// Each car's speeds through the speed-trap gates are summed; the player wins with the highest
// sum at the finish. One list per car: 0 the player, then the AI cars in grid order.
class SpeedTraps_Racing : public RaceTypeComponent {
 public:
  struct SpeedTrapsLists {
    std::vector<int> Speeds;
    VELMORA_FIELDS(SpeedTrapsLists, Speeds)
  };

  std::vector<SpeedTrapsLists> speedTraps;
  std::vector<int> speedTraps_Total, speedTraps_TotalSorted;
  // Request of the car trigger: a car passed a trap, the sums are counted again.
  bool ClearTotalSpeed = false;
  VELMORA_FIELDS(SpeedTraps_Racing, speedTraps, speedTraps_Total, speedTraps_TotalSorted, RaceReward_Money,
                 RaceReward_XP_Points, Position, ActiveRacing, Racing_Check, Racing_Status, Active_Counting_To_Start,
                 Counter, Active_Win_Lose, ClearTotalSpeed)

  // The player's place among the sums (the player's is the first): equal sums share the better
  // place, so a tie for the highest wins.
  static int PlaceOf(const std::vector<int>& totals);

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::SpeedTrap; }
  void Receive(const RaceHandOff& h) override;
  void Update() override;

 private:
  void Recount();
  void Check();
};

}  // namespace velmora
