#pragma once
#include "engine/reflect/Fields.h"
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// A waypoint trigger across the road; child order is race order.
class Waypoints_Ref : public HiddenMarker {
 public:
  int Indx = 0;
  bool isChecked = false;
  bool isCheckedByPlayer = false;
  bool isFinalPoint = false;
  VELMORA_FIELDS(Waypoints_Ref, Indx, isChecked, isCheckedByPlayer, isFinalPoint)
};

}  // namespace velmora
