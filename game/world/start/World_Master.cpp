/*
 * Arms itself in Start, loads the whole list in one Update pass and disarms.
 */
#include "game/world/start/World_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace velmora {

VELMORA_COMPONENT(World_Master);

void World_Master::Start() { LoadScenesNow = true; }

void World_Master::Update() {
  if (!LoadScenesNow) return;
  // Clamping keeps the index inside the list: 5 asked with 3 names loads 3, and a negative count
  // loads none.
  int count = std::clamp(ScenesCount, 0, static_cast<int>(scenesNames.size()));
  if (count != ScenesCount)
    Log::Error("world scenes: ", ScenesCount, " asked but the list holds ", scenesNames.size(), "; loading ", count);
  for (int i = 0; i < count; ++i) {
    const std::string& name = scenesNames[static_cast<size_t>(i)];
    Engine::current()->LoadScene(name, true);
    Log::Info("Loaded Scenes ", name);
  }
  LoadScenesNow = false;
}

}  // namespace velmora
