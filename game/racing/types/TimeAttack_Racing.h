#pragma once
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// Reach the finish before the clock runs out.
class TimeAttack_Racing : public RaceTypeComponent {
 public:
  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::TimeAttack; }
};

}  // namespace velmora
