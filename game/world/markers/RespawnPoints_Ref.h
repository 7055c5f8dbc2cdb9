#pragma once
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// A respawn pose beside a road, facing along it.
class RespawnPoints_Ref : public HiddenMarker {};

}  // namespace velmora
