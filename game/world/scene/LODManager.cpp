/*
 * Builds the level-of-detail list in two requested steps: SetupLODGroup finds the group and sizes
 * the list, then SetLODs fills it from the children. Setup is handled first, so both flags may be
 * raised in the same frame.
 */
#include "game/world/scene/LODManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(LODManager);

void LODManager::Update() { SetNewLOD(); }

void LODManager::SetNewLOD() {
  if (SetupLODGroup) {
    LodGroup = gameObject()->GetComponent<LODGroup>();
    // A negative count would become a huge size_t, so it is raised to zero first.
    Lods.assign(static_cast<size_t>(std::max(LodsCount, 0)), LOD{});
    SetupLODGroup = false;
  }
  if (!SetLODs || !LodGroup) return;
  Transform* t = transform();
  // A level without a child to show is left out rather than read past the children.
  if (static_cast<int>(Lods.size()) > t->childCount()) {
    Log::Error("levels of detail: ", Lods.size(), " asked of \"", gameObject()->name, "\" but it has ",
               t->childCount(), " children");
    Lods.resize(static_cast<size_t>(t->childCount()));
  }
  for (size_t i = 0; i < Lods.size(); ++i) {
    // Level i gets i + 1 slots, with its renderer in the last and nulls before it.
    Lods[i].renderers.assign(i + 1, nullptr);
    Lods[i].renderers[i] = t->GetChild(static_cast<int>(i))->gameObject()->GetComponent<MeshRenderer>();
    Lods[i].screenRelativeTransitionHeight = TransitionHeight(static_cast<int>(i));
    LodGroup->SetLODs(Lods);
  }
  SetLODs = false;
}

}  // namespace velmora
