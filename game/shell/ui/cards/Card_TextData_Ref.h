#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks the main text of a card (car name, language name).
class Card_TextData_Ref : public Component {};

}  // namespace velmora
