#pragma once
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// A spawn spot: the car takes its position and rotation.
class StartPosition_Ref : public HiddenMarker {};

}  // namespace velmora
