#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a player card.
class Card_PlayerData_Ref : public Component {};

}  // namespace velmora
