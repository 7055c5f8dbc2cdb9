#pragma once

namespace velmora {

class Settings_Master;

// Applies the hub's quality part to the renderer when the settings menu closes or the stored
// file has been read.
class QualitySettingsApplication {
 public:
  static void Run(Settings_Master& hub);

 private:
  static void FrameRateCap(int index);
};

}  // namespace velmora
