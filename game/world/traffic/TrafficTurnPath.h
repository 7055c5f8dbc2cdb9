#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/spline/Spline.h"

namespace velmora {

// A way through a junction or round at a road's end: the spline on the same object runs from a
// lane to the point where it joins the lane it leads onto.
class TrafficTurnPath : public Component {
 public:
  Ref<Spline> Exit;
  VELMORA_FIELDS(TrafficTurnPath, Exit)
};

}  // namespace velmora
