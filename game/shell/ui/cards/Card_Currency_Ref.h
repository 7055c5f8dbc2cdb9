#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the currency icon next to a price.
class Card_Currency_Ref : public Component {};

}  // namespace velmora
