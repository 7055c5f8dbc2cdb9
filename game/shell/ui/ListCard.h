#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A card of a circular card list (language cards, tabs): its place in the list.
class ListCard : public Component {
 public:
  int indx = 0;
  VELMORA_FIELDS(ListCard, indx)
};

}  // namespace velmora
