#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the discount price label of a store package.
class Card_DiscountPrice_Ref : public Component {};

}  // namespace velmora
