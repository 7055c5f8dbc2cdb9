#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a car object.
class CarObject_Ref : public Component {};

}  // namespace velmora
