#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// A scene's ambient light, fog and sky gradient; the renderer takes the first enabled one
// and falls back to these defaults without one.
class RenderSettings : public Component {
 public:
  enum FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

  Color ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
  bool fog = false;
  int fogMode = ExponentialSquared;
  Color fogColor{0.62f, 0.68f, 0.76f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  Color skyTopColor{0.22f, 0.42f, 0.72f, 1.0f};
  Color skyHorizonColor{0.72f, 0.8f, 0.88f, 1.0f};
  Color skyGroundColor{0.36f, 0.34f, 0.32f, 1.0f};
  VELMORA_FIELDS(RenderSettings, ambientLight, fog, fogMode, fogColor, fogDensity, fogStartDistance, fogEndDistance,
                 skyTopColor, skyHorizonColor, skyGroundColor)
};

}  // namespace velmora
