#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// A directional light shining along its object's forward. The first enabled one that casts
// shadows gets the shadow map.
class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 1.0f;
  VELMORA_FIELDS(Light, color, intensity, shadows, shadowStrength)
};

}  // namespace velmora
