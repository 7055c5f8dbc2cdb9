#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a player card's picture.
class Card_Player_Picture_Ref : public Component {};

}  // namespace velmora
