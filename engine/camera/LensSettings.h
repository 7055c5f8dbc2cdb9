#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// The lens a virtual camera gives the render camera: the vertical field of view in degrees.
struct LensSettings {
  float fieldOfView = 60.0f;
  VELMORA_FIELDS(LensSettings, fieldOfView)
};

}  // namespace velmora
