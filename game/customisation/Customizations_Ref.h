#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the holder of the customisation components of a car owned on this device.
class Customizations_Ref : public Component {};

}  // namespace velmora
