#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One lane of a map road: the spline on the same object runs the way its traffic drives, offset
// metres right of the road's centre line (seen along the road's own direction).
class MapRoadLane : public Component {
 public:
  bool forward = true;
  float offset = 0;
  VELMORA_FIELDS(MapRoadLane, forward, offset)
};

}  // namespace velmora
