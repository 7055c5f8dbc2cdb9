#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The scene's post-processing: bloom round bright light, motion blur of the camera's movement and
// the exposure of the picture. The first enabled volume applies to every camera that clears its
// picture; settings switch its effects on and off.
class PostProcessVolume : public Component {
 public:
  bool bloom = false;
  float bloomIntensity = 0.6f;
  float bloomThreshold = 1.0f;  // linear brightness from which light spills over
  bool motionBlur = false;
  float motionBlurIntensity = 0.5f;  // fraction of the frame's motion smeared over
  float postExposure = 0.0f;         // stops: +1 doubles the light
  VELMORA_FIELDS(PostProcessVolume, bloom, bloomIntensity, bloomThreshold, motionBlur, motionBlurIntensity,
                 postExposure)

  void OnEnable() override;
  void OnDisable() override;

  // The volume in effect, or null.
  static PostProcessVolume* Active();
};

}  // namespace velmora
