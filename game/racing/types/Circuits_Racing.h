#pragma once
#include "game/racing/types/LapRaceComponent.h"

namespace velmora {

// Laps of a closed route: first over the line after the last lap wins.
class Circuits_Racing : public LapRaceComponent {
 public:
  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Circuits; }
};

}  // namespace velmora
