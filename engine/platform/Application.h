#pragma once
#include <string>

namespace velmora {

// What the game knows of the application: its version and its folders.
class Application {
 public:
  static std::string version();
  // The persistent data folder (the save root's parent): --data-dir, else
  // $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(const std::string& dir);
  static std::string DefaultDataPath();
  static std::string temporaryCachePath();
  static std::string platform() { return "Linux"; }
  static std::string identifier() { return "com.velmora.game"; }
};

}  // namespace velmora
