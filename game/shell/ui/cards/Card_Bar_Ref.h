#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a bar inside a card (skill cards).
class Card_Bar_Ref : public Component {};

}  // namespace velmora
