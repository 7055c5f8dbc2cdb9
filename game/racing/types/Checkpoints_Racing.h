#pragma once
#include <vector>

#include "engine/reflect/Fields.h"
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// A clock that starts with the first checkpoint's time; each gate passed adds the next one's.
// Finish with every gate passed and time left to win. Checkpoints holds one entry more than
// there are gates: the last is the time from the last gate to the finish.
class Checkpoints_Racing : public RaceTypeComponent {
 public:
  struct CheckpointSpecs {
    float Minutes = 0, Seconds = 0, Milliseconds = 0;
    VELMORA_FIELDS(CheckpointSpecs, Minutes, Seconds, Milliseconds)
  };

  std::vector<CheckpointSpecs> Checkpoints;
  int CheckpointsCount = 0;
  VELMORA_FIELDS(Checkpoints_Racing, Checkpoints, CheckpointsCount)

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Checkpoints; }
};

}  // namespace velmora
