/*
 * Merges the geometry of many renderers under a root into a few meshes held in the root's own
 * space. Combine first gathers the renderers to leave alone, then sorts the submeshes of the rest
 * into batches by key, where Append bakes in their vertices and triangles. The new child objects
 * are made and the sources switched off only after that walk, so it sees neither change.
 */
#include "engine/render/StaticBatchingUtility.h"

#include <map>
#include <memory>
#include <tuple>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

namespace {

using Key = std::tuple<const Material*, int, bool, bool>;  // material, layer, casts, receives

struct Batch {
  std::shared_ptr<Material> material;
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

// Past this a batch starts afresh, so no batch grows beyond what one draw call should carry.
constexpr size_t kMaxVertices = 1u << 20;

void Append(Mesh& into, const Mesh& from, int subMesh, const glm::mat4& toRoot) {
  // The inverse transpose keeps normals square to the surface under uneven scale: with scale (2,
  // 1, 1) a normal along (1, 1, 0) goes to (0.5, 1, 0) before it is normalised.
  glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(toRoot)));
  bool mirrored = glm::determinant(glm::mat3(toRoot)) < 0.0f;
  std::vector<int> tris = from.GetTriangles(subMesh);
  // Maps old vertex indices to new ones, so a vertex shared by several triangles is copied once
  // per call, and vertices that only other submeshes use stay out.
  std::map<int, int> remap;
  const int n = static_cast<int>(from.vertices.size());
  for (int v : tris) {
    if (v < 0 || v >= n || remap.count(v)) continue;
    size_t i = static_cast<size_t>(v);
    remap[v] = static_cast<int>(into.vertices.size());
    into.vertices.push_back(glm::vec3(toRoot * glm::vec4(from.vertices[i], 1.0f)));
    into.normals.push_back(glm::normalize(normal * (i < from.normals.size() ? from.normals[i] : glm::vec3(0, 1, 0))));
    into.colors.push_back(i < from.colors.size() ? from.colors[i] : Color::white());
    into.uv.push_back(i < from.uv.size() ? from.uv[i] : glm::vec2(0.0f));
  }
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    int a = tris[t], b = tris[t + 1], c = tris[t + 2];
    // Indices out of range never got a remap entry, so a triangle with one is dropped whole.
    if (!remap.count(a) || !remap.count(b) || !remap.count(c)) continue;
    // A mirroring transform reverses the winding; swapping two corners turns the face outwards
    // again.
    if (mirrored) std::swap(b, c);
    into.triangles.insert(into.triangles.end(), {remap[a], remap[b], remap[c]});
  }
}

}  // namespace

int StaticBatchingUtility::Combine(GameObject& root) {
  std::unordered_set<const MeshRenderer*> skip;
  for (LODGroup* g : root.GetComponentsInChildren<LODGroup>())
    for (const LOD& l : g->lods)
      for (const auto& r : l.renderers) skip.insert(r.get());
  glm::mat4 toRoot = root.transform()->worldToLocalMatrix();
  std::map<Key, std::vector<Batch>> batches;
  std::vector<MeshRenderer*> taken;
  // Generated props each make their own material: those that look the same share a batch.
  std::vector<const Material*> looks;
  // Returns the first material seen with this look, so its address can stand for the whole look in
  // the key.
  auto lookOf = [&](const Material* m) {
    for (const Material* l : looks)
      if (l == m || l->SameLook(*m)) return l;
    looks.push_back(m);
    return m;
  };
  for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
    GameObject* o = r->gameObject();
    auto* f = o->GetComponent<MeshFilter>();
    if (!r->enabled() || skip.count(r) || o->GetComponent<InstancedRenderer>() || !f || !f->mesh() ||
        f->mesh()->dynamic || r->sharedMaterials.empty())
      continue;
    const Mesh& mesh = *f->mesh();
    glm::mat4 m = toRoot * r->transform()->localToWorldMatrix();
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
      // Submeshes past the end of the material list use its last entry: three submeshes with two
      // materials take 0, 1, 1.
      const auto& mat = r->sharedMaterials[std::min(static_cast<size_t>(i), r->sharedMaterials.size() - 1)];
      if (!mat) continue;
      auto& list = batches[Key{lookOf(mat.get()), o->layer(), r->castShadows, r->receiveShadows}];
      // The whole mesh is counted though Append copies just the vertices in use, so the test errs
      // early: at 1,000,000 vertices a mesh of 60,000 opens a new batch.
      if (list.empty() || list.back().mesh->vertices.size() + mesh.vertices.size() > kMaxVertices)
        list.push_back(Batch{mat});
      Append(*list.back().mesh, mesh, i, m);
    }
    taken.push_back(r);
  }
  int made = 0;
  for (auto& [key, list] : batches)
    for (Batch& b : list) {
      if (b.mesh->triangles.empty()) continue;
      b.mesh->name = "Combined Mesh (" + root.name + ")";
      b.mesh->RecalculateBounds();
      b.mesh->MarkChanged();
      GameObject* o = GameObject::Create(b.mesh->name);
      o->SetLayer(std::get<1>(key));
      o->transform()->SetParent(root.transform(), false);
      o->AddComponent<MeshFilter>()->SetMesh(b.mesh);
      auto* r = o->AddComponent<MeshRenderer>();
      r->sharedMaterials = {b.material};
      r->castShadows = std::get<2>(key);
      r->receiveShadows = std::get<3>(key);
      ++made;
    }
  for (MeshRenderer* r : taken) r->SetEnabled(false);
  return made;
}

}  // namespace velmora
