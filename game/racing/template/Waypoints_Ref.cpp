/*
 * Levels a waypoint and gathers the meshes under it at start, then lets other code switch those
 * meshes through request flags that Update answers and clears.
 */
#include "game/racing/template/Waypoints_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineController.h"

namespace velmora {

VELMORA_COMPONENT(Waypoints_Ref);

// A waypoint stands upright across the road whatever the slope it was placed on.
void Waypoints_Ref::Start() {
  HiddenMarker::Start();
  if (auto* follower = gameObject()->GetComponent<SplineController>()) follower->SetEnabled(false);
  const glm::vec3 euler = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles(glm::vec3(0.0f, euler.y, 0.0f));
  meshRenderers.clear();
  for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) meshRenderers.push_back(r);
}

void Waypoints_Ref::ShowMeshes(bool on, bool ownToo) {
  // With ownToo false, a mesh on the waypoint's own object is skipped and keeps its state; empty
  // references are skipped too.
  for (const Ref<MeshRenderer>& r : meshRenderers)
    if (r && (ownToo || r->gameObject() != gameObject())) r->SetEnabled(on);
}

void Waypoints_Ref::Update() {
  if (disableMeshRenderers_OnStart) {
    ShowMeshes(false, true);
    disableMeshRenderers_OnStart = false;
  }
  // The request is dropped even when the player has not passed this waypoint, so it must be raised
  // again after isCheckedByPlayer is set.
  if (disableMeshRenderers) {
    if (isCheckedByPlayer) ShowMeshes(false, true);
    disableMeshRenderers = false;
  }
  if (activateMeshRenderers) {
    if (!isCheckedByPlayer) ShowMeshes(true, false);
    activateMeshRenderers = false;
  }
}

}  // namespace velmora
