#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the car class badge of a car card.
class Card_CarClass_Ref : public Component {};

}  // namespace velmora
