/*
 * Prepares the demo and opens its first scene. Launch registers the scene list before loading by
 * index, since index 0 refers to that list, and puts the settings file in place before the load is
 * requested.
 */
#include "game/demo/DemoLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "game/demo/GameConfiguration.h"

namespace velmora {

const std::vector<std::string>& DemoLauncher::Scenes() {
  static const std::vector<std::string> scenes = {"DemoMenu", "DemoCircuit"};
  return scenes;
}

void DemoLauncher::WriteDefaultSettings() {
  const std::string path = Application::persistentDataPath() + GameConfiguration::kFile + "." +
                           GameConfiguration::kExtension;
  // An existing file is left alone, so edited settings survive the next launch.
  if (Files::Exists(path)) return;
  auto text = Assets::ReadText(kDefaultSettings);
  if (!text) {
    Log::Warning("the demo's default settings \"", kDefaultSettings, "\" are missing");
    return;
  }
  if (!Files::WriteAtomic(path, *text)) Log::Warning("could not write ", path);
}

bool DemoLauncher::Launch() {
  SceneManager::SetBuildScenes(Scenes());
  WriteDefaultSettings();
  return SceneManager::LoadScene(0);
}

}  // namespace velmora
