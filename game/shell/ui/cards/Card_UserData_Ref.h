#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the player's own count on a card.
class Card_UserData_Ref : public Component {};

}  // namespace velmora
