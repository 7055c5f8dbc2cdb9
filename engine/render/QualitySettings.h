#pragma once
#include <string>
#include <vector>

#include "engine/render/QualityLevel.h"

namespace velmora {

// The renderer's quality values that settings apply: the active quality level (sun shadows, light
// cap, HDR), level of detail, texture detail, draw distance and frame pacing. Each value is read
// where it is used, every frame, so a change shows in the next frame.
class QualitySettings {
 public:
  static inline int vSyncCount = 1;        // 0: no wait for the display
  static inline int targetFrameRate = -1;  // frames per second; -1: no cap
  static inline float drawDistanceScale = 1.0f;  // scales every camera's far plane
  // Scales the screen height that level-of-detail groups see: above 1 keeps detail further away.
  static inline float lodBias = 1.0f;
  // Finest level a level-of-detail group may show (0: its finest).
  static inline int maximumLODLevel = 0;
  // Mip levels left out of every mipmapped texture: 0 full size, 1 half, 2 quarter.
  static inline int globalTextureMipmapLimit = 0;

  // The levels from cheapest to finest; the finest is active at start.
  static const std::vector<QualityLevel>& levels();
  static int levelCount() { return static_cast<int>(levels().size()); }
  // An index outside the levels is clamped into them.
  static void SetQualityLevel(int index);
  static int GetQualityLevel() { return level_; }
  // The active level, which the game may change (its HDR switch).
  static QualityLevel& current();

  // Shadow map size and reach of the active level (0 size: no sun shadows).
  static int shadowResolution() { return current().shadowResolution; }
  static float shadowDistance() { return current().shadowDistance; }

 private:
  static std::vector<QualityLevel>& table();
  static int level_;
};

}  // namespace velmora
