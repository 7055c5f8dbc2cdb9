#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"

namespace velmora {

// Marks a gold amount and its label.
class Card_Gold_Ref : public Component {
 public:
  Ref<Text> text;
  VELMORA_FIELDS(Card_Gold_Ref, text)
};

}  // namespace velmora
