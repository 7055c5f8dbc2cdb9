#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a car's driver model, which the switchboard shows and hides.
class Car_Driver : public Component {};

}  // namespace velmora
