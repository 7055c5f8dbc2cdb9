/*
 * Places child rects by moving a cursor along the axis the subclass picks, then can fit the
 * group's own size to them.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void LayoutGroup::LateUpdate() { Apply(); }

void LayoutGroup::Apply() {
  RectTransform* self = gameObject()->GetComponent<RectTransform>();
  if (!self) return;
  const bool v = isVertical();
  const glm::vec2 box = self->rect().size;
  float cursor = v ? padding.z : padding.x;
  for (Transform* t : transform()->children()) {
    GameObject* child = t->gameObject();
    RectTransform* r = child->GetComponent<RectTransform>();
    if (!r || !child->activeSelf()) continue;
    // Anchors and pivot go to the top left corner, so offsets start there and downward ones are
    // negative.
    r->anchorMin = r->anchorMax = glm::vec2(0.0f, 1.0f);
    r->pivot = glm::vec2(0.0f, 1.0f);
    if (controlChildCrossSize) {
      if (v) r->sizeDelta.x = box.x - padding.x - padding.y;
      else r->sizeDelta.y = box.y - padding.z - padding.w;
    }
    if (v) r->anchoredPosition = {padding.x, -cursor};
    else r->anchoredPosition = {cursor, -padding.z};
    cursor += (v ? r->sizeDelta.y : r->sizeDelta.x) + spacing;
  }
  if (fitContent) {
    // The loop adds spacing after the last child too, so it is taken off. Padding 10 at both ends,
    // two children of 50 and spacing 5 leave the cursor at 120, giving 120 - 5 + 10 = 125.
    float used = cursor - (cursor > (v ? padding.z : padding.x) ? spacing : 0.0f) + (v ? padding.w : padding.y);
    if (v) self->sizeDelta.y = used;
    else self->sizeDelta.x = used;
  }
}

}  // namespace velmora
