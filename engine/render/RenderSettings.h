#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A scene's ambient light, fog and sky; the renderer takes the first enabled one and falls back to
// these defaults without one. Ambient light is flat, or in trilight mode a blend by surface
// direction from the sky colour above through the equator colour to the ground colour below. Fog
// can take the sky's colour along each view, so the distance fades into the horizon. The sun (the
// scene's directional light) shows in the sky as a disc of sunSize degrees.
class RenderSettings : public Component {
 public:
  enum FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
  enum AmbientMode { Flat = 0, Trilight = 1 };

  int ambientMode = Flat;
  Color ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
  Color ambientSkyColor{0.45f, 0.55f, 0.7f, 1.0f};
  Color ambientEquatorColor{0.5f, 0.5f, 0.5f, 1.0f};
  Color ambientGroundColor{0.35f, 0.3f, 0.25f, 1.0f};
  bool fog = false;
  int fogMode = ExponentialSquared;
  Color fogColor{0.62f, 0.68f, 0.76f, 1.0f};
  bool fogColorFromSky = false;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  Color skyTopColor{0.22f, 0.42f, 0.72f, 1.0f};
  Color skyHorizonColor{0.72f, 0.8f, 0.88f, 1.0f};
  Color skyGroundColor{0.36f, 0.34f, 0.32f, 1.0f};
  float sunSize = 0.0f;
  // The horizon's haze: above the horizon the sky turns to the top colour over this height (the
  // sine of the angle above the horizon, falling off exponentially); 0 keeps the gentle gradient
  // that reaches the top colour overhead.
  float skyHaze = 0.0f;
  VELMORA_FIELDS(RenderSettings, ambientMode, ambientLight, ambientSkyColor, ambientEquatorColor, ambientGroundColor,
                 fog, fogMode, fogColor, fogColorFromSky, fogDensity, fogStartDistance, fogEndDistance, skyTopColor,
                 skyHorizonColor, skyGroundColor, sunSize, skyHaze)

  void OnEnable() override;
  void OnDisable() override;

  // The first enabled one, or null.
  static const RenderSettings* Current();
};

}  // namespace velmora
