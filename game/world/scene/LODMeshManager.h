#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Gives the terrain the collider of the detail level the quality draws at most: on its first
// frame the child of Terrains at the quality's maximum level of detail gets a mesh collider of its
// mesh, and so does this object; then it switches itself off.
class LODMeshManager : public Component {
 public:
  Ref<GameObject> Terrains;
  int QualityLevelMaxLOD = 0;
  bool SetupMeshManager = false;
  VELMORA_FIELDS(LODMeshManager, Terrains, QualityLevelMaxLOD, SetupMeshManager)

  void Start() override;
};

}  // namespace velmora
