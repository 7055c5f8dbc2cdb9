#pragma once
#include "engine/core/Component.h"

namespace velmora {

// The live ranking of a race, on a race template's root, from the template's waypoints.
class RacingPositionManager : public Component {};

}  // namespace velmora
