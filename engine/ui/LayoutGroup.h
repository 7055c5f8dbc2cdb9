#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Places the active children of its rect one after another along an axis, after the frame's
// updates: from the top (vertical) or the left (horizontal), inside the padding, with spacing;
// children keep their sizes unless the group controls the cross size.
class LayoutGroup : public Component {
 public:
  glm::vec4 padding{0.0f};  // left, right, top, bottom
  float spacing = 0.0f;
  bool controlChildCrossSize = false;
  bool fitContent = false;  // grow this rect along the axis to hold every child

  void LateUpdate() override;
  // Lays out at once (tests, or a screen that reads positions in the same frame).
  void Apply();

 protected:
  virtual bool isVertical() const = 0;
};

}  // namespace velmora
