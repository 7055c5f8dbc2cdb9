#include "engine/render/DepthOfField.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(DepthOfField);

float DepthOfField::FocusDepth(const glm::vec3& cameraPosition, const glm::vec3& cameraForward) const {
  // Depth along the view, as the depth buffer holds it, so the target itself is sharp anywhere
  // on screen.
  if (GameObject* t = focusTarget.get())
    return glm::dot(t->transform()->position() - cameraPosition, cameraForward);
  return focusDistance;
}

}  // namespace velmora
