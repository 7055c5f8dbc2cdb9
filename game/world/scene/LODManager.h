#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "engine/render/LODGroup.h"

namespace velmora {

// Fills its object's level-of-detail group from its children: level i shows child i's renderer
// from the screen height LodGroupFactor / (LodGroupFactorII + i) on (3.33, 0.77, 0.43, …).
class LODManager : public Component {
 public:
  Ref<LODGroup> LodGroup;
  int LodsCount = 0;
  float LodGroupFactor = 1.0f;
  float LodGroupFactorII = 0.3f;
  bool SetupLODGroup = false;
  bool SetLODs = false;
  VELMORA_FIELDS(LODManager, LodsCount, LodGroupFactor, LodGroupFactorII, SetupLODGroup, SetLODs)

  float TransitionHeight(int level) const { return LodGroupFactor / (LodGroupFactorII + static_cast<float>(level)); }

  void Update() override;

 private:
  void SetNewLOD();
  std::vector<LOD> Lods;
};

}  // namespace velmora
