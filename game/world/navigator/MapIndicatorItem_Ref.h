#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the ground marker of a waypoint.
class MapIndicatorItem_Ref : public Component {};

}  // namespace velmora
