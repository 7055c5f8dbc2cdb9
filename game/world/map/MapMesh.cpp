/*
 * Fetches a generated mesh by its pack address as the object wakes and gives it to the mesh
 * filter, adding one if needed; if no mesh is found, the object is left as it was.
 */
#include "game/world/map/MapMesh.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/io/MeshPack.h"
#include "engine/render/MeshFilter.h"

namespace velmora {

VELMORA_COMPONENT(MapMesh);

void MapMesh::Awake() {
  auto m = MeshPack::FindMesh(mesh);
  if (!m) return;
  MeshFilter* f = gameObject()->GetComponent<MeshFilter>();
  if (!f) f = gameObject()->AddComponent<MeshFilter>();
  f->SetMesh(std::move(m));
}

}  // namespace velmora
