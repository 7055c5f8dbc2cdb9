#pragma once
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// A scene load started asynchronously: done once the scene has been built.
class SceneLoad {
 public:
  SceneLoad(std::string sceneName, long ticket) : sceneName_(std::move(sceneName)), ticket_(ticket) {}
  bool isDone() const;
  const std::string& sceneName() const { return sceneName_; }

 private:
  std::string sceneName_;
  long ticket_;
};

// Scenes by build index: the list a program sets at start, loads by index or name, and the
// active scene's name and index.
class SceneManager {
 public:
  static void SetBuildScenes(std::vector<std::string> names);
  static const std::vector<std::string>& buildScenes();
  // The scene's place in the build list, or -1.
  static int BuildIndexOf(const std::string& name);
  static int sceneCountInBuildSettings() { return static_cast<int>(buildScenes().size()); }

  // Loads happen at the end of the frame; an index outside the list or a missing scene is
  // logged and returns false.
  static bool LoadScene(int buildIndex);
  static bool LoadScene(const std::string& name);
  // The same, with a handle to poll each frame; none when the scene does not exist.
  static std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);

  static std::string activeSceneName();
  static int activeSceneBuildIndex();
};

}  // namespace velmora
