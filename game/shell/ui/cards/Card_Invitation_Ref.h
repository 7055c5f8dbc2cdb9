#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks an invitation card.
class Card_Invitation_Ref : public Component {};

}  // namespace velmora
