#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// Fades a whole UI subtree and can take it out of input.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  VELMORA_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts)

  // The product of the alphas of the groups on obj and above it.
  static float AlphaOf(const GameObject* obj);
  // False when a group on obj or above it blocks no rays or is not interactable.
  static bool ReceivesInput(const GameObject* obj);
};

}  // namespace velmora
