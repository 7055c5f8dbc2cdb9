#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the status of a card (owned, equipped).
class Card_Status_Ref : public Component {};

}  // namespace velmora
