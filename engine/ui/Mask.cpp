/*
 * Tests a point against each enabled mask above an object. The walk starts at the parent, so a
 * mask does not clip its own object, and one without a RectTransform clips nothing.
 */
#include "engine/ui/Mask.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

VELMORA_COMPONENT(Mask);

bool Mask::Visible(const GameObject* obj, glm::vec2 canvasPoint) {
  for (const Transform* t = obj ? obj->transform()->parent() : nullptr; t; t = t->parent()) {
    GameObject* o = t->gameObject();
    Mask* m = o->GetComponent<Mask>();
    RectTransform* r = o->GetComponent<RectTransform>();
    if (m && m->enabled() && r && !r->CanvasRect().Contains(canvasPoint)) return false;
  }
  return true;
}

}  // namespace velmora
