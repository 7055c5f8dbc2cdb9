#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a tree object.
class Trees_Ref : public Component {};

}  // namespace velmora
