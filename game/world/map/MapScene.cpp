#include "game/world/map/MapScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/MeshPack.h"
#include "game/world/map/MapValidation.h"

namespace velmora {

VELMORA_COMPONENT(MapScene);

void MapScene::Awake() {
  // Held before the map's meshes wake, so the pack is read once.
  if (!geometry.empty()) pack_ = MeshPack::Load(geometry);
  for (const MapViolation& v : MapValidation::CheckAndMend(Engine::current()->RootObjects()))
    Log::Error("map: ", v.Text());
}

}  // namespace velmora
