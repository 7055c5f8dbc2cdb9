#pragma once
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// A point-to-point race: first over the finish line wins.
class Sprint_Racing : public RaceTypeComponent {
 public:
  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Sprint; }
};

}  // namespace velmora
