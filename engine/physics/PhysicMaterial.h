#pragma once
#include <string>

#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Surface of a collider. Two touching surfaces use the mean of their values; the name lets
// game code tell ground kinds apart ("asphalt", "dirt").
struct PhysicMaterial {
  std::string name;
  float friction = 0.6f;
  float bounciness = 0.0f;
  VELMORA_FIELDS(PhysicMaterial, name, friction, bounciness)
};

}  // namespace velmora
