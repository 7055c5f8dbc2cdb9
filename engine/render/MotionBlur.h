#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Camera motion blur: each pixel is smeared along its screen motion since the previous frame,
// over the part of the frame the shutter is open (shutterAngle of 360 degrees).
class MotionBlur : public Component {
 public:
  float shutterAngle = 270.0f;  // degrees
  int sampleCount = 10;

  VELMORA_FIELDS(MotionBlur, shutterAngle, sampleCount)

  void OnEnable() override { hasPrevious = false; }

  // The camera's view-projection of the frame before, kept by the renderer.
  glm::mat4 previousViewProj{1.0f};
  bool hasPrevious = false;
};

}  // namespace velmora
