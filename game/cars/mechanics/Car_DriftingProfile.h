#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The drift points of a drift event: while the event has it switched on, every drifting point
// the car's skills add is counted here too.
class Car_DriftingProfile : public Component {
 public:
  bool DriftProfileActive = false;
  int TotalDriftingPoints = 0;
  VELMORA_FIELDS(Car_DriftingProfile, DriftProfileActive, TotalDriftingPoints)
};

}  // namespace velmora
