#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a card's first action button; screens switch its child label's key.
class Card_FunctionA_Ref : public Component {};

}  // namespace velmora
