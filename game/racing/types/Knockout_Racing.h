#pragma once
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// Laps of a closed route where the last car over the line is out each lap.
class Knockout_Racing : public RaceTypeComponent {
 public:
  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Knockout; }
};

}  // namespace velmora
