#pragma once

namespace velmora {

// Render quality values the settings apply: frame pacing, shadows and draw distance.
class QualitySettings {
 public:
  static inline int vSyncCount = 1;         // 0: no wait for the display
  static inline int targetFrameRate = -1;   // frames per second; -1: no cap
  static inline int shadowResolution = 2048;
  static inline float shadowDistance = 60.0f;
  static inline float drawDistanceScale = 1.0f;  // scales every camera's far plane
};

}  // namespace velmora
