#pragma once

namespace velmora {

class QualitySettings_Master;
class QualitySurface;
class Settings_Master;

// Applies the hub's quality part when the settings menu closes or the stored file has been
// read: every value is set again from the stored indices. An index outside its table changes
// nothing of what it would set.
class QualitySettingsApplication {
 public:
  static void Run(Settings_Master& hub, QualitySurface& surface);

 private:
  static void RenderPathAndBloom(int quality, QualitySurface& surface);
  static void ProbeAndHDR(int resolution, QualitySurface& surface);
  static void TextureDetailAndFlare(int quality, QualitySurface& surface);
  static void TyreSmoke(int smoke, QualitySurface& surface);
  static void Foliage(int index, const QualitySettings_Master& page);
  static void AntiAliasing(int mode, QualitySurface& surface);
  static void FrameRateCap(int index, QualitySurface& surface);
  static void FrameCounter(int index, QualitySurface& surface);
};

}  // namespace velmora
