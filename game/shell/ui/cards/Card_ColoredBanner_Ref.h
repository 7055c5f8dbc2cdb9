#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a coloured banner (skill cards).
class Card_ColoredBanner_Ref : public Component {};

}  // namespace velmora
