/*
 * Keeps the build list of scene names and turns load requests into calls on the running engine.
 * Loading by index looks up the name and joins the path by name, and the plain LoadScene forms
 * only report whether a handle came back. A handle carries a ticket that is compared with the
 * engine's count of finished loads.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace velmora {
namespace {

std::vector<std::string>& list() {
  // Built on first use, so it can be filled from other static initialisers.
  static std::vector<std::string> l;
  return l;
}

bool Known(const std::string& name) {
  if (Engine::current() && Documents::SceneExists(name)) return true;
  Log::Error("scene \"", name, "\" not found");
  return false;
}

const std::string* NameAt(int buildIndex) {
  if (buildIndex >= 0 && buildIndex < SceneManager::sceneCountInBuildSettings()) return &list()[buildIndex];
  Log::Error("no scene at build index ", buildIndex);
  return nullptr;
}

}  // namespace

bool SceneLoad::isDone() const {
  Engine* e = Engine::current();
  // A handle with ticket 3 is done once the count reaches 3. Without an engine it reads as done,
  // so polling loops end.
  return !e || e->sceneLoadsDone() >= ticket_;
}

void SceneManager::SetBuildScenes(std::vector<std::string> names) { list() = std::move(names); }

const std::vector<std::string>& SceneManager::buildScenes() { return list(); }

int SceneManager::BuildIndexOf(const std::string& name) {
  for (size_t i = 0; i < list().size(); ++i)
    if (list()[i] == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::LoadScene(const std::string& name) { return LoadSceneAsync(name) != nullptr; }

bool SceneManager::LoadScene(int buildIndex) { return LoadSceneAsync(buildIndex) != nullptr; }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  const std::string* name = NameAt(buildIndex);
  return name ? LoadSceneAsync(*name) : nullptr;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Known(name)) return nullptr;
  // Not null here, because Known returns true only while an engine runs.
  Engine* e = Engine::current();
  e->LoadScene(name, false);
  // The count is read after LoadScene so that the ticket covers this request.
  return std::make_shared<SceneLoad>(name, e->sceneLoadsRequested());
}

std::string SceneManager::activeSceneName() {
  Engine* e = Engine::current();
  return e ? e->activeSceneName() : std::string();
}

int SceneManager::activeSceneBuildIndex() { return BuildIndexOf(activeSceneName()); }

}  // namespace velmora
