#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks a placeholder selection frame.
class Card_PlaceHolder_Selection_Ref : public Component {};

}  // namespace velmora
