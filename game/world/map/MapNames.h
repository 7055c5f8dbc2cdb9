#pragma once

namespace velmora {

// Names of map objects that the map tool writes and the game looks up by name.
struct MapNames {
  static constexpr const char* kTutorialStart = "TutorialStartPosition";
  static constexpr const char* kMinimapFixedItems = "MinimapFixedItems";
  static constexpr const char* kMinimapSpeedCameraItems = "MinimapSpeedCameraItems";
  static constexpr const char* kViewpoints = "Viewpoints";
};

}  // namespace velmora
