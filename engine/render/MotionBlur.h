#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Motion-blur settings of its camera. The renderer does not blur yet; the settings are kept
// for when it does.
class MotionBlur : public Component {
 public:
  float shutterAngle = 270.0f;  // degrees
  int sampleCount = 10;

  VELMORA_FIELDS(MotionBlur, shutterAngle, sampleCount)
};

}  // namespace velmora
