#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Empty components that mark the texts the shop lists fill in.

// Marks the brand label of a purchase card.
class BrandTextInfo_Ref : public Component {};

// Marks the price label of a purchase card.
class PriceTextInfo_Ref : public Component {};

}  // namespace velmora
