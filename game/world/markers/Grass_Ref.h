#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a grass object.
class Grass_Ref : public Component {};

}  // namespace velmora
