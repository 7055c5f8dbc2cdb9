#pragma once
#include "engine/core/Component.h"

namespace velmora {

// A marker component the demo's cars may carry; it has no fields or behaviour.
class TractionHelper : public Component {};

}  // namespace velmora
