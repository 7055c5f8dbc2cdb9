/*
 * Once armed after 1.5 s, retries each frame until the map's driver has a car and a streamer is
 * active in the hierarchy. The streamer gets the car before it is enabled.
 */
#include "game/world/start/SceneManager_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(SceneManager_Master);

void SceneManager_Master::Start() {
  Invoke(1.5f, [this] { getStreamersNow = true; });
}

void SceneManager_Master::Update() {
  if (!getStreamersNow) return;
  Gameplay_Master* driver = Gameplay_Master::instance.get();
  GameObject* car = driver ? driver->Player.get() : nullptr;
  if (!car) return;
  // The flag drops only after a bind, so a frame without an active streamer leaves the search
  // running.
  for (WorldStreamer* s : Engine::current()->FindAll<WorldStreamer>(true)) {
    if (!s->gameObject()->activeInHierarchy()) continue;
    Streamer = s;
    s->player = car;
    s->SetEnabled(true);
    getStreamersNow = false;
    return;
  }
}

}  // namespace velmora
