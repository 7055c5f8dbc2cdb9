#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace velmora {

VELMORA_COMPONENT(Billboard_MinimapIcon_RectTransform);

void Billboard_MinimapIcon_RectTransform::Highlight() {
  SetupHighlightingIndx = 0;
  SetupHighlighting = true;
  DisableHighlighting = false;
}

void Billboard_MinimapIcon_RectTransform::Update() { MinimapIcon_Highlighting(); }

// Pulses between 0.65 and 1 of its size; both halves may run in one frame. An icon that is not
// showing takes its requests when it shows again: a stop asked after the pulse was asked for
// wins, so the pulse does not start then.
void Billboard_MinimapIcon_RectTransform::MinimapIcon_Highlighting() {
  if (SetupHighlighting && SetupHighlightingIndx == 0 && !DisableHighlighting) {
    SetupHighlighting = false;
    ObjectScale = 1.0f;
    SetupHighlightingIndx = 1;
    ActivateHighlighting = ScaleDown = true;
    ScaleUp = DisableHighlighting = false;
  }
  if (ActivateHighlighting) {
    const float step = std::clamp(ScalingFactor, 0.0f, 1.0f);
    if (ScaleDown) {
      ObjectScale += (kSmallest - ObjectScale) * step;
      if (ObjectScale <= kSmallest + 0.001f) ScaleDown = false, ScaleUp = true;
    }
    if (ScaleUp) {
      ObjectScale += (1.0f - ObjectScale) * step;
      if (ObjectScale >= 0.99f) ScaleUp = false, ScaleDown = true;
    }
  }
  if (DisableHighlighting) {
    SetupHighlighting = false;
    ObjectScale = 1.0f;
    SetupHighlightingIndx = 0;
    ActivateHighlighting = ScaleDown = ScaleUp = DisableHighlighting = false;
  }
  transform()->SetLocalScale(glm::vec3(ObjectScale));
}

}  // namespace velmora
