/*
 * Builds the scene's managers from a template and writes the version label, once per request flag,
 * which Start raises for the first Update.
 */
#include "game/shell/startup/SceneComponents_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace velmora {

VELMORA_COMPONENT(SceneComponents_Master);

void SceneComponents_Master::Awake() {
  if (!instance) instance = this;
}

void SceneComponents_Master::Start() { Setup_SceneComponentsNow = true; }

void SceneComponents_Master::Update() {
  if (!Setup_SceneComponentsNow) return;
  // A ComponentsName of "Garage" would give "0-Managers/Masters/Garage". A failed lookup is logged
  // and the version label is still filled.
  std::string path = std::string(kManagersPath) + ComponentsName;
  if (const Template* t = Resources::Load(path)) Instantiate(t);
  else Log::Error("scene managers: no template \"", path, "\"; the scene runs without its managers");
  if (VelmoraBuild) {
    BuildNumber = Application::version();
    VelmoraBuild->text = "V" + BuildNumber;
  }
  // Lowered on failure too, so a missing template is logged once, not on every frame.
  Setup_SceneComponentsNow = false;
}

}  // namespace velmora
