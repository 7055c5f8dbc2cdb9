#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the selection frame image of a card.
class Card_Selection_Ref : public Component {};

}  // namespace velmora
