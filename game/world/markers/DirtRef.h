#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a collider's surface as sand or dirt for the tyres' ground effects.
class DirtRef : public Component {};

}  // namespace velmora
