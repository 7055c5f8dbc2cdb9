#pragma once
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// The in-world garage spot's stop zone.
class Gameplay_MyGarage_Ref : public HiddenMarker {};

}  // namespace velmora
