#pragma once
#include <vector>

#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

class MeshRenderer;

// A waypoint trigger across the road; child order is race order. Its children's meshes are the
// marker a driver sees: the ranking shows the next ones and hides those passed.
class Waypoints_Ref : public HiddenMarker {
 public:
  int Indx = 0;
  bool isChecked = false;
  bool isCheckedByPlayer = false;
  bool isFinalPoint = false;
  std::vector<Ref<MeshRenderer>> meshRenderers;
  bool disableMeshRenderers_OnStart = false, disableMeshRenderers = false, activateMeshRenderers = false;
  VELMORA_FIELDS(Waypoints_Ref, Indx, isChecked, isCheckedByPlayer, isFinalPoint, disableMeshRenderers_OnStart,
                 disableMeshRenderers, activateMeshRenderers)

  void Start() override;
  void Update() override;

 private:
  void ShowMeshes(bool on, bool ownToo);
};

}  // namespace velmora
