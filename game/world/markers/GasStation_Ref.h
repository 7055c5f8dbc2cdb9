#pragma once
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// The gas station's stop zone.
class GasStation_Ref : public HiddenMarker {};

}  // namespace velmora
