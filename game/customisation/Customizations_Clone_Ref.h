#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the holder of the twins that show a remote player's customisation on a car.
class Customizations_Clone_Ref : public Component {};

}  // namespace velmora
