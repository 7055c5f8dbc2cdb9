#pragma once
#include "engine/core/Component.h"

namespace velmora {

// The race's grid, on a race template's root: it places the player and the AI opponents on
// the template's slots when the race is built.
class RacingSetupManager : public Component {};

}  // namespace velmora
