#pragma once
#include <vector>

#include "engine/reflect/Fields.h"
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
  VELMORA_FIELDS(SpeedTraps_Racing, speedTraps)

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::SpeedTrap; }
};

}  // namespace velmora
