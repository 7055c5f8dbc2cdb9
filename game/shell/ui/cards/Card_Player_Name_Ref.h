#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a player card's name.
class Card_Player_Name_Ref : public Component {};

}  // namespace velmora
