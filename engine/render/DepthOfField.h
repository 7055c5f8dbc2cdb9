#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Depth-of-field blur of its camera: sharp within focalRange around the focus target's depth
// (or focusDistance without one), blurrier away from it. The lens opening (focal length over
// f-stop) sets how fast the blur grows: a 10 mm opening reaches maxBlur at infinity.
class DepthOfField : public Component {
 public:
  Ref<GameObject> focusTarget;
  float focusDistance = 10.0f;  // m
  float aperture = 5.6f;        // f-stop
  float focalLength = 50.0f;    // mm
  float focalRange = 2.0f;      // m, kept fully sharp around the focus
  float maxBlur = 0.01f;        // largest blur radius, fraction of the picture height

  VELMORA_FIELDS(DepthOfField, focusTarget, focusDistance, aperture, focalLength, focalRange, maxBlur)

  // The focus depth along the view of a camera at that pose.
  float FocusDepth(const glm::vec3& cameraPosition, const glm::vec3& cameraForward) const;
};

}  // namespace velmora
