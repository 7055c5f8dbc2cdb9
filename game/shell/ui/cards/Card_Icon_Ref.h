#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the card's icon image.
class Card_Icon_Ref : public Component {};

}  // namespace velmora
