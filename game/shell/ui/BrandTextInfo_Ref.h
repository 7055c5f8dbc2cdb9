#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the brand label of a purchase card.
class BrandTextInfo_Ref : public Component {};

}  // namespace velmora
