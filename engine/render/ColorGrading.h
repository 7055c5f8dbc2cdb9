#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Grades the final colour of what its camera draws: exposure scales the light, temperature and
// tint shift the white balance (blue−yellow and green−magenta), saturation moves away from or
// toward grey. Temperature, tint and saturation run from −100 to 100; 0 and exposure 1 leave
// the picture as it is. Off while the component is disabled.
class ColorGrading : public Component {
 public:
  float exposure = 1.0f;
  float temperature = 0.0f;
  float tint = 0.0f;
  float saturation = 0.0f;

  VELMORA_FIELDS(ColorGrading, exposure, temperature, tint, saturation)
};

}  // namespace velmora
