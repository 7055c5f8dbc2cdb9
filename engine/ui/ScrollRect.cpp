/*
 * Scrolls by changing the content's anchoredPosition. Drags, the wheel and
 * SetHorizontalNormalizedPosition all end in MoveContent, which clamps the move to Travel and
 * alone fires onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(ScrollRect);

RectTransform* ScrollRect::View() const {
  return viewport ? viewport.get() : gameObject()->GetComponent<RectTransform>();
}

// How far the content can move: the part of it that does not fit the view.
glm::vec2 ScrollRect::Travel() const {
  RectTransform* view = View();
  if (!content || !view) return glm::vec2(0.0f);
  // Content smaller than the view has no travel, so the clamps in MoveContent hold it at 0.
  return glm::max(content->rect().size - view->rect().size, glm::vec2(0.0f));
}

glm::vec2 ScrollRect::normalizedPosition() const {
  if (!content) return glm::vec2(0.0f);
  glm::vec2 travel = Travel();
  glm::vec2 p = content->anchoredPosition;
  return {travel.x > 0 ? glm::clamp(-p.x / travel.x, 0.0f, 1.0f) : 0.0f,
          travel.y > 0 ? glm::clamp(p.y / travel.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  if (!content) return;
  glm::vec2 travel = Travel();
  glm::vec2 before = content->anchoredPosition;
  glm::vec2 p = before;
  // Content 500 wide in a view of 300 travels 200, so x stays within -200 to 0, and x = -50 reads
  // as 0.25 of the way.
  if (horizontal) p.x = glm::clamp(p.x + delta.x, -travel.x, 0.0f);
  if (vertical) p.y = glm::clamp(p.y + delta.y, 0.0f, travel.y);
  // Pushing against an end changes nothing and fires no event.
  if (p == before) return;
  content->anchoredPosition = p;
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  if (!content) return;
  const float x = -glm::clamp(value, 0.0f, 1.0f) * Travel().x;
  // Passed as a difference, so a rect with horizontal off stays put.
  MoveContent(glm::vec2(x - content->anchoredPosition.x, 0.0f));
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (isActiveAndEnabled()) MoveContent(e.delta);
}

void ScrollRect::OnScroll(glm::vec2 delta) {
  if (isActiveAndEnabled()) MoveContent(glm::vec2(-delta.x, -delta.y) * scrollSensitivity);
}

}  // namespace velmora
