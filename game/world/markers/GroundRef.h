#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks ground on which the car's driven distance counts.
class GroundRef : public Component {};

}  // namespace velmora
