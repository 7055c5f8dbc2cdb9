#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"

namespace velmora {

// Marks an XP amount and its label.
class Card_XP_Ref : public Component {
 public:
  Ref<Text> text;
  VELMORA_FIELDS(Card_XP_Ref, text)
};

}  // namespace velmora
