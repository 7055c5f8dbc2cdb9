#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the price of a card, shown while not owned.
class Card_Price_Ref : public Component {};

}  // namespace velmora
