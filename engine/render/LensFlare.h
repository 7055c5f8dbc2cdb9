#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A flare of the sun on its light's object: a glow and ghosts across the picture while the sun is
// in view and not hidden behind anything. Drawn while enabled.
class LensFlare : public Component {
 public:
  float brightness = 1.0f;
  VELMORA_FIELDS(LensFlare, brightness)
};

}  // namespace velmora
