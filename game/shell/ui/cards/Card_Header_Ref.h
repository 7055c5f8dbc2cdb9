#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the header text of a card.
class Card_Header_Ref : public Component {};

}  // namespace velmora
