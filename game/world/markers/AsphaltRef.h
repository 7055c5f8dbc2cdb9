#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a collider's surface as asphalt for the tyres' ground effects.
class AsphaltRef : public Component {};

}  // namespace velmora
