#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the price label of a purchase card.
class PriceTextInfo_Ref : public Component {};

}  // namespace velmora
