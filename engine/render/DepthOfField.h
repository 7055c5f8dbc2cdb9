#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Depth-of-field settings of its camera: sharp at the focus target (or at focusDistance without
// one). The renderer does not blur yet; the settings are kept for when it does.
class DepthOfField : public Component {
 public:
  Ref<GameObject> focusTarget;
  float focusDistance = 10.0f;  // m
  float aperture = 5.6f;        // f-stop
  float focalLength = 50.0f;    // mm

  VELMORA_FIELDS(DepthOfField, focusTarget, focusDistance, aperture, focalLength)
};

}  // namespace velmora
