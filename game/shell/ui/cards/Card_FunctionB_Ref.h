#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a card's second action button.
class Card_FunctionB_Ref : public Component {};

}  // namespace velmora
