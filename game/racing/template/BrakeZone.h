#pragma once
#include "engine/reflect/Record.h"
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// The trigger across the road at a corner's apex that counts the corner for an AI car.
class BrakeZone : public HiddenMarker {
 public:
  float MinSpeed = 0;
  VELMORA_FIELDS(BrakeZone, MinSpeed)
};

}  // namespace velmora
