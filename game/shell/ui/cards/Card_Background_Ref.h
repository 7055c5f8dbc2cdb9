#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a card's background (dealer car cards).
class Card_Background_Ref : public Component {};

}  // namespace velmora
