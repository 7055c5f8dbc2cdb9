#pragma once
#include "game/racing/types/LapRaceComponent.h"

namespace velmora {

// Laps of a closed route where the last car over the line is out each lap; the player wins by
// finishing first.
class Knockout_Racing : public LapRaceComponent {
 public:
  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Knockout; }

 protected:
  // A player knocked out keeps the place the knock-out gave.
  int CheckedPosition() const override { return CarsOnFinishLine.empty() ? Position : LapRaceComponent::CheckedPosition(); }
};

}  // namespace velmora
