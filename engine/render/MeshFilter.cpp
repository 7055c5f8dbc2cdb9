/*
 * Replaces the mesh an object holds and tells its watchers, but only when the pointer really
 * differs.
 */
#include "engine/render/MeshFilter.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(MeshFilter);

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  if (mesh == mesh_) return;
  mesh_ = std::move(mesh);
  if (GameObject* o = gameObject()) o->TellWatchers();
}

}  // namespace velmora
