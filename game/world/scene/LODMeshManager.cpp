/*
 * Picks one terrain detail level from the quality settings and uses its mesh for collision. The
 * work is done once in Start, and the component disables itself on success and failure alike.
 */
#include "game/world/scene/LODMeshManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/QualitySettings.h"

namespace velmora {

VELMORA_COMPONENT(LODMeshManager);

void LODMeshManager::Start() {
  Transform* levels = Terrains ? Terrains->transform() : nullptr;
  // An empty terrain must stop here, since the clamp below needs an upper bound of at least zero.
  // With three levels, a setting of 5 gives index 2.
  if (!levels || levels->childCount() == 0) {
    Log::Error("terrain collider: \"", gameObject()->name, "\" has no detail levels");
    SetEnabled(false);
    return;
  }
  // A level the quality names but the terrain lacks falls back to its coarsest.
  QualityLevelMaxLOD = std::clamp(QualitySettings::maximumLODLevel, 0, levels->childCount() - 1);
  GameObject* level = levels->GetChild(QualityLevelMaxLOD)->gameObject();
  auto* filter = level->GetComponent<MeshFilter>();
  if (filter && filter->mesh()) {
    level->AddComponent<MeshCollider>()->SetSharedMesh(filter->mesh());
    if (auto* own = gameObject()->GetComponent<MeshCollider>()) own->SetSharedMesh(filter->mesh());
  }
  SetEnabled(false);
}

}  // namespace velmora
