#pragma once
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace velmora {

// A view that moves its content by drags and the wheel, kept inside the viewport's bounds.
// A disabled scroll rect ignores drags (buttons switch it off while pressed).
class ScrollRect : public Component, public DragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own rect when empty
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 40.0f;
  UiValueEvent<glm::vec2> onValueChanged;
  VELMORA_FIELDS(ScrollRect, content, viewport, horizontal, vertical, scrollSensitivity, onValueChanged)

  // Content position from 0 (left / bottom) to 1 (right / top) of its travel.
  glm::vec2 normalizedPosition() const;
  // Moves the content by canvas units, clamped; fires onValueChanged when it moved.
  void MoveContent(glm::vec2 delta);
  // Moves the content to a place of its horizontal travel, 0 left to 1 right (clamped).
  void SetHorizontalNormalizedPosition(float value);

  void OnDrag(const PointerEventData& e) override;
  void OnScroll(glm::vec2 delta) override;

 private:
  glm::vec2 Travel() const;
  RectTransform* View() const;
};

}  // namespace velmora
