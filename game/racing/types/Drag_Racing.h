#pragma once
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// A straight-line race in lanes, with the player steered along their lane.
class Drag_Racing : public RaceTypeComponent {
 public:
  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Drag; }
};

}  // namespace velmora
