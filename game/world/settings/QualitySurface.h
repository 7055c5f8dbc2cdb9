#pragma once

namespace velmora {

// What applying the quality settings changes in the renderer and the scene, one call per
// value, so the table of what each stored index does stands apart from drawing.
class QualitySurface {
 public:
  virtual ~QualitySurface() = default;

  virtual int qualityLevelCount() const = 0;
  // Sun shadows, lamp cap and high range of a renderer quality level.
  virtual void SetQualityLevel(int level) = 0;
  virtual void SetLodBias(float bias, int maximumLevel) = 0;
  // The main camera's render path, 0 cheapest to 4 finest.
  virtual void SetRenderPath(int path) = 0;
  virtual void SetBloom(bool on) = 0;
  // The player car's reflection probe on the map; nothing without one.
  virtual void SetCarReflectionProbe(bool shown) = 0;
  virtual void SetHDR(bool on) = 0;
  virtual void SetTextureMipLimit(int limit) = 0;
  virtual void SetLensFlare(bool on) = 0;
  // The shared tyre-smoke effects: off, or on at a spawn rate and particle life.
  virtual void SetTyreSmoke(bool on, float spawnRate, float lifeTime) = 0;
  virtual void SetMotionBlur(bool on) = 0;
  // 0 none, 1 fast approximate.
  virtual void SetAntiAliasing(int mode) = 0;
  virtual void SetPostExposure(float stops) = 0;
  virtual void SetCullingMask(int mask) = 0;
  // Frames per second, without waiting for the display.
  virtual void SetFrameRateCap(int framesPerSecond) = 0;
  // The on-screen frame counter, which keeps counting while hidden.
  virtual void SetFrameCounterShown(bool shown) = 0;
};

}  // namespace velmora
