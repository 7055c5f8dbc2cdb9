#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

class InstancedRenderer;

// Quality switches of the terrain's scatter below this object: its trees (the instanced meshes
// marked as trees) and its details (those marked as grass) drawn or not, drawn less far and less
// densely, or removed. Each request acts once, when the object has scatter, and is then cleared.
class TerrainManager : public Component {
 public:
  bool TurnOnTerrain = false, TurnOffTerrain = false;
  bool ReduceTerrainQuality = false, RemoveTerrainDetails = false, RemoveTerrainTrees = false;
  float detailObjectDistance = 80.0f;
  float detailObjectDensity = 0.5f;  // share of the details kept, 0 to 1
  float treeDistance = 400.0f;
  VELMORA_FIELDS(TerrainManager, TurnOnTerrain, TurnOffTerrain, ReduceTerrainQuality, RemoveTerrainDetails,
                 RemoveTerrainTrees, detailObjectDistance, detailObjectDensity, treeDistance)

  void Update() override;

 private:
  std::vector<InstancedRenderer*> Trees();
  std::vector<InstancedRenderer*> Details();
};

}  // namespace velmora
