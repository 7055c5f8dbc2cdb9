#pragma once
#include <string>
#include <vector>

namespace velmora {

// Sets up the demo game: its scene list, its default settings file, and the menu scene.
class DemoLauncher {
 public:
  static const std::vector<std::string>& Scenes();
  // Writes the packaged default "Game.json" into the data folder when none is there.
  static void WriteDefaultSettings();
  // Build list, settings file, then the scene at build index 0 (loaded at the end of the frame).
  static bool Launch();

  static constexpr const char* kDefaultSettings = "Demo/Game.json";
};

}  // namespace velmora
