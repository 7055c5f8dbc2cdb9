/*
 * Combines the canvas groups that affect an object by walking from it up to the root. Disabled
 * groups are passed over, and a null object gives full alpha and receives input.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(CanvasGroup);

// Nested groups of 0.5 and 0.5 give 0.25.
float CanvasGroup::AlphaOf(const GameObject* obj) {
  float a = 1.0f;
  for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled()) a *= g->alpha;
  return a;
}

bool CanvasGroup::ReceivesInput(const GameObject* obj) {
  for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled() && (!g->blocksRaycasts || !g->interactable)) return false;
  return true;
}

}  // namespace velmora
