#pragma once
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// A map-border zone; entering it sends the car back to a respawn point.
class Boarder_Ref : public HiddenMarker {};

}  // namespace velmora
