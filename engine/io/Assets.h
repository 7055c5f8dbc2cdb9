#pragma once
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Packaged data under the assets folder, addressed by packaged path ("0-Managers/Masters/Garage").
// What the build generates (the map's scene and meshes) lies in a second folder under the same
// packaged paths; the authored folder is searched first.
class Assets {
 public:
  // The folder in use: VELMORA_ASSETS in the environment, else the one the build names.
  static const std::string& Root();
  static void SetRoot(const std::string& dir);
  // The generated folder: VELMORA_GENERATED_ASSETS in the environment, else the build's.
  static const std::string& GeneratedRoot();
  static void SetGeneratedRoot(const std::string& dir);
  // Full file of a packaged path: the path itself when it names a file, else with the
  // first of the known extensions that exists, in the authored folder, then the generated one.
  static std::optional<std::string> Resolve(const std::string& packagedPath);
  static std::optional<std::string> ReadText(const std::string& packagedPath);
  // Packaged paths (without extension) of every file of the given extension under a folder of
  // either root, sorted, each once.
  static std::vector<std::string> List(const std::string& folder, const std::string& extension);
};

}  // namespace velmora
