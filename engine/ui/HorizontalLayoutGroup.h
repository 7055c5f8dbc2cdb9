#pragma once
#include "engine/ui/LayoutGroup.h"

namespace velmora {

// Children in a row from the left.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  VELMORA_FIELDS(HorizontalLayoutGroup, padding, spacing, controlChildCrossSize, fitContent)

 protected:
  bool isVertical() const override { return false; }
};

}  // namespace velmora
