#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A light on its object. A directional one (the sun) shines along its object's forward and the
// first enabled one that casts shadows gets the shadow maps. Point lights shine all round and
// spot lights in a cone along the forward, both fading to nothing at their range; the renderer
// draws the ones nearest the camera up to the quality level's light cap.
class Light : public Component {
 public:
  enum Type { Spot = 0, Directional = 1, Point = 2 };

  int type = Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;      // m, point and spot
  float spotAngle = 30.0f;  // degrees across the cone
  bool shadows = true;      // the sun's only
  float shadowStrength = 1.0f;
  VELMORA_FIELDS(Light, type, color, intensity, range, spotAngle, shadows, shadowStrength)

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora
