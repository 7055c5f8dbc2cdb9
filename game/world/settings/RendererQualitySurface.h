#pragma once
#include "game/world/settings/QualitySurface.h"

namespace velmora {

// The quality surface of the running game: the renderer's quality values, the main camera, the
// scene's post-processing volume and light flare, and the map's car and effects.
class RendererQualitySurface : public QualitySurface {
 public:
  int qualityLevelCount() const override;
  void SetQualityLevel(int level) override;
  void SetLodBias(float bias, int maximumLevel) override;
  void SetRenderPath(int path) override;
  void SetBloom(bool on) override;
  void SetCarReflectionProbe(bool shown) override;
  void SetHDR(bool on) override;
  void SetTextureMipLimit(int limit) override;
  void SetLensFlare(bool on) override;
  void SetTyreSmoke(bool on, float spawnRate, float lifeTime) override;
  void SetMotionBlur(bool on) override;
  void SetAntiAliasing(int mode) override;
  void SetPostExposure(float stops) override;
  void SetCullingMask(int mask) override;
  void SetFrameRateCap(int framesPerSecond) override;
  void SetFrameCounterShown(bool shown) override;
};

}  // namespace velmora
