/*
 * Places UI boxes by walking up the parent chain. Each box has a local space with its pivot at the
 * origin; PivotInParent puts that origin in the parent's space, ToCanvas repeats this step up to
 * the root, and FromCanvas undoes it from the root down. Nothing is cached, so a change to an
 * anchor, scale or turn shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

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
  // A canvas root has its pivot at size * pivot, which cancels the offset in rect(), so the box
  // covers the canvas from 0 to its size.
  if (!parentRect())
    if (Canvas* c = gameObject()->GetComponent<Canvas>()) return c->size() * pivot;
  UiRect pr = ParentRectLocal();
  // With a parent box from -100 to 100, anchors 0 and 0.5 and pivot 0.5, the reference is at share
  // 0.25, so -100 + 200 * 0.25 = -50.
  glm::vec2 anchorRef = pr.min + pr.size * glm::mix(anchorMin, anchorMax, pivot);
  return anchorRef + anchoredPosition;
}

void RectTransform::MirrorHorizontally() {
  // Saved because the next line overwrites it. Anchors 0.1 to 0.3 become 0.7 to 0.9, and the
  // untouched sizeDelta keeps the width.
  const float min = anchorMin.x;
  anchorMin.x = 1.0f - anchorMax.x;
  anchorMax.x = 1.0f - min;
  pivot.x = 1.0f - pivot.x;
  anchoredPosition.x = -anchoredPosition.x;
}

UiRect RectTransform::rect() const {
  glm::vec2 span(0.0f);
  if (RectTransform* p = parentRect()) span = p->rect().size * (anchorMax - anchorMin);
  else if (Canvas* c = gameObject()->GetComponent<Canvas>()) return {-c->size() * pivot, c->size()};
  // A parent 200 wide, anchors 0.25 to 0.75 and sizeDelta 10 give 100 + 10 = 110, from -55 to 55
  // with a centred pivot.
  glm::vec2 size = span + sizeDelta;
  return {-size * pivot, size};
}

glm::vec2 RectTransform::Scale() const {
  glm::vec3 s = transform()->localScale();
  return {s.x, s.y};
}

float RectTransform::LocalAngle() const {
  glm::vec3 x = transform()->localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  // Exactly zero for an unturned box, which lets Turn hand points back without rounding.
  if (x.x == 1.0f) return 0.0f;
  return glm::degrees(std::atan2(x.y, x.x));
}

glm::vec2 RectTransform::CanvasScale() const {
  glm::vec2 s = Scale();
  if (RectTransform* p = parentRect()) s *= p->CanvasScale();
  return s;
}

float RectTransform::CanvasAngle() const {
  float a = LocalAngle();
  if (RectTransform* p = parentRect()) a += p->CanvasAngle();
  return a;
}

namespace {

glm::vec2 Turn(glm::vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

glm::vec2 RectTransform::ToCanvas(glm::vec2 local) const {
  glm::vec2 inParent = PivotInParent() + Turn(local * Scale(), LocalAngle());
  if (RectTransform* p = parentRect()) return p->ToCanvas(inParent);
  return inParent;
}

glm::vec2 RectTransform::FromCanvas(glm::vec2 canvas) const {
  glm::vec2 inParent = parentRect() ? parentRect()->FromCanvas(canvas) : canvas;
  glm::vec2 s = Scale();
  // The reverse order of ToCanvas: take off the pivot, turn back, then divide by the scale. An
  // axis scaled to zero has no inverse and gives 0.
  glm::vec2 d = Turn(inParent - PivotInParent(), -LocalAngle());
  return {s.x != 0.0f ? d.x / s.x : 0.0f, s.y != 0.0f ? d.y / s.y : 0.0f};
}

UiRect RectTransform::CanvasRect() const {
  UiRect r = rect();
  // All four corners are needed, as a turn can make any of them the outermost: a square of 100
  // turned by 45 degrees has bounds about 141 wide.
  glm::vec2 a = ToCanvas(r.min), b = ToCanvas(r.max());
  glm::vec2 c = ToCanvas({r.min.x, r.max().y}), d = ToCanvas({r.max().x, r.min.y});
  glm::vec2 lo = glm::min(glm::min(a, b), glm::min(c, d)), hi = glm::max(glm::max(a, b), glm::max(c, d));
  return {lo, hi - lo};
}

glm::vec2 RectTransform::PositionIn(const RectTransform& space) const {
  return space.FromCanvas(ToCanvas(glm::vec2(0.0f)));
}

}  // namespace velmora
