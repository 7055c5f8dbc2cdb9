#pragma once
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// Collect the drift points the race asks for and finish before the clock runs out.
class Drift_Racing : public RaceTypeComponent {
 public:
  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Drift; }
};

}  // namespace velmora
