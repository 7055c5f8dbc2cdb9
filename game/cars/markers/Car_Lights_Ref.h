#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks each light mesh of a car; the lights component collects them.
class Car_Lights_Ref : public Component {};

}  // namespace velmora
