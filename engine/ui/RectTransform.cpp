#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace velmora {

VELMORA_COMPONENT(RectTransform);

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ParentRectLocal() const {
  if (RectTransform* p = parentRect()) return p->rect();
  // A canvas root spans the canvas.
  Canvas* canvas = gameObject()->GetComponent<Canvas>();
  glm::vec2 size = canvas ? canvas->size() : glm::vec2(0.0f);
  return {glm::vec2(0.0f), size};
}

glm::vec2 RectTransform::PivotInParent() const {
  if (!parentRect())
    if (Canvas* c = gameObject()->GetComponent<Canvas>()) return c->size() * pivot;
  UiRect pr = ParentRectLocal();
  glm::vec2 anchorRef = pr.min + pr.size * glm::mix(anchorMin, anchorMax, pivot);
  return anchorRef + anchoredPosition;
}

UiRect RectTransform::rect() const {
  glm::vec2 span(0.0f);
  if (RectTransform* p = parentRect()) span = p->rect().size * (anchorMax - anchorMin);
  else if (Canvas* c = gameObject()->GetComponent<Canvas>()) return {-c->size() * pivot, c->size()};
  glm::vec2 size = span + sizeDelta;
  return {-size * pivot, size};
}

glm::vec2 RectTransform::Scale() const {
  glm::vec3 s = transform()->localScale;
  return {s.x, s.y};
}

glm::vec2 RectTransform::ToCanvas(glm::vec2 local) const {
  glm::vec2 inParent = PivotInParent() + local * Scale();
  if (RectTransform* p = parentRect()) return p->ToCanvas(inParent);
  return inParent;
}

glm::vec2 RectTransform::FromCanvas(glm::vec2 canvas) const {
  glm::vec2 inParent = parentRect() ? parentRect()->FromCanvas(canvas) : canvas;
  glm::vec2 s = Scale();
  glm::vec2 d = inParent - PivotInParent();
  return {s.x != 0.0f ? d.x / s.x : 0.0f, s.y != 0.0f ? d.y / s.y : 0.0f};
}

UiRect RectTransform::CanvasRect() const {
  UiRect r = rect();
  glm::vec2 a = ToCanvas(r.min), b = ToCanvas(r.max());
  glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return {lo, hi - lo};
}

glm::vec2 RectTransform::PositionIn(const RectTransform& space) const {
  return space.FromCanvas(ToCanvas(glm::vec2(0.0f)));
}

}  // namespace velmora
