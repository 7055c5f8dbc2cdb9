#pragma once
#include "engine/core/Component.h"

namespace velmora {

// A world icon drawn on the minimap; it turns toward the minimap camera.
class MinimapObject : public Component {};

}  // namespace velmora
