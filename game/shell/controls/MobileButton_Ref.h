#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks an on-screen driving button image.
class MobileButton_Ref : public Component {};

}  // namespace velmora
