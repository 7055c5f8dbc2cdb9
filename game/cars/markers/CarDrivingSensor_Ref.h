#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a car's driving-distance sensor.
class CarDrivingSensor_Ref : public Component {};

}  // namespace velmora
