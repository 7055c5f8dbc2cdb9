/*
 * Carries out one-shot requests on the instanced renderers below this object. Update sorts the
 * renderers into trees and details by the marker component found above them, applies every raised
 * flag in a fixed order and then lowers them all. Thinning and removal edit the instance lists
 * themselves, so turning the terrain on again does not bring instances back.
 */
#include "game/world/scene/TerrainManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/InstancedRenderer.h"
#include "game/world/markers/Markers.h"

namespace velmora {

VELMORA_COMPONENT(TerrainManager);

namespace {

template <class Marker>
std::vector<InstancedRenderer*> MarkedBelow(GameObject* root) {
  std::vector<InstancedRenderer*> out;
  for (InstancedRenderer* r : root->GetComponentsInChildren<InstancedRenderer>(true))
    if (r->gameObject()->GetComponentInParent<Marker>()) out.push_back(r);
  return out;
}

void Clear(const std::vector<InstancedRenderer*>& scatter) {
  for (InstancedRenderer* r : scatter) {
    r->instances.clear();
    r->MarkChanged();
  }
}

}  // namespace

std::vector<InstancedRenderer*> TerrainManager::Trees() { return MarkedBelow<Trees_Ref>(gameObject()); }
std::vector<InstancedRenderer*> TerrainManager::Details() { return MarkedBelow<Grass_Ref>(gameObject()); }

void TerrainManager::Update() {
  if (!TurnOnTerrain && !TurnOffTerrain && !ReduceTerrainQuality && !RemoveTerrainDetails && !RemoveTerrainTrees)
    return;
  std::vector<InstancedRenderer*> trees = Trees(), details = Details();
  // Leaves the flags raised, so a request made before there is any scatter waits for it.
  if (trees.empty() && details.empty()) return;
  std::vector<InstancedRenderer*> all = trees;
  all.insert(all.end(), details.begin(), details.end());
  // Off wins when both switches are raised.
  if (TurnOnTerrain || TurnOffTerrain)
    for (InstancedRenderer* r : all) r->SetEnabled(TurnOnTerrain && !TurnOffTerrain);
  if (ReduceTerrainQuality) {
    for (InstancedRenderer* r : trees) r->drawDistance = treeDistance;
    // Thinning keeps an even spread: every n-th detail stays.
    const float keep = std::clamp(detailObjectDensity, 0.0f, 1.0f);
    for (InstancedRenderer* r : details) {
      r->drawDistance = detailObjectDistance;
      if (keep <= 0.0f) {
        r->instances.clear();
      } else {
        // The share becomes a whole step: 0.5 gives 2, 0.3 gives 3, and 0.7 gives 1, which keeps
        // everything. It works on the instances still there, so a second request at 0.5 takes 100
        // down to 50 and then 25.
        const size_t step = static_cast<size_t>(std::lround(1.0f / keep));
        std::vector<InstanceTransform> kept;
        for (size_t i = 0; i < r->instances.size(); i += std::max<size_t>(step, 1)) kept.push_back(r->instances[i]);
        r->instances = std::move(kept);
      }
      r->MarkChanged();
    }
  }
  // Removal comes after thinning, so it has the last word when both are asked for.
  if (RemoveTerrainDetails) Clear(details);
  if (RemoveTerrainTrees) Clear(trees);
  TurnOnTerrain = TurnOffTerrain = ReduceTerrainQuality = RemoveTerrainDetails = RemoveTerrainTrees = false;
}

}  // namespace velmora
