#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Empty components that mark the parts of a car's wheels; the rims and tyres find them by type.

// Marks a wheel object: the spinning wheel that carries rim and tyre, or the hub that carries the
// brake. Its PartWheelTag says which.
class WheelComponent : public Component {};

// Marks a rim's mesh below its RimComponent.
class Car_Rim : public Component {};

// Marks a hub's brake caliper.
class Car_BrakeCaliper : public Component {};

// Marks a rear brake disc, which never glows.
class Car_RearBrakeDisk : public Component {};

}  // namespace velmora
