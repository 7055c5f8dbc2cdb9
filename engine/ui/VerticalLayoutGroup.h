#pragma once
#include "engine/ui/LayoutGroup.h"

namespace velmora {

// Children in a column from the top.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  VELMORA_FIELDS(VerticalLayoutGroup, padding, spacing, controlChildCrossSize, fitContent)

 protected:
  bool isVertical() const override { return true; }
};

}  // namespace velmora
