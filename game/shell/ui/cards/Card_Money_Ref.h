#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"

namespace velmora {

// Marks a money amount and its label.
class Card_Money_Ref : public Component {
 public:
  Ref<Text> text;
  VELMORA_FIELDS(Card_Money_Ref, text)
};

}  // namespace velmora
