/*
 * Merges vertices whose position, normal and colour match bit for bit, then points the triangles
 * at the survivors. The first of each set is kept in order, so A, B, A, C becomes A, B, C with the
 * remap 0, 1, 0, 2. Triangle order and count stay as they were, which keeps the sub-mesh ranges
 * valid.
 */
#include "tools/mapgen/MeshWelder.h"

#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace velmora::mapgen {

void MeshWelder::Weld(Mesh& m) {
  const bool normals = m.normals.size() == m.vertices.size(), colors = m.colors.size() == m.vertices.size();
  std::unordered_map<std::string_view, int> seen;
  // Sized once and never grown, because the views in seen point into these arrays.
  std::vector<std::array<float, 10>> keys(m.vertices.size());
  std::vector<int> remap(m.vertices.size());
  Mesh out;
  out.name = m.name;
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    auto& k = keys[i];
    k.fill(0.0f);
    std::memcpy(&k[0], &m.vertices[i], sizeof(glm::vec3));
    if (normals) std::memcpy(&k[3], &m.normals[i], sizeof(glm::vec3));
    if (colors) std::memcpy(&k[6], &m.colors[i], sizeof(Color));
    std::string_view key(reinterpret_cast<const char*>(k.data()), sizeof(k));
    auto [it, fresh] = seen.try_emplace(key, static_cast<int>(out.vertices.size()));
    if (fresh) {
      out.vertices.push_back(m.vertices[i]);
      if (normals) out.normals.push_back(m.normals[i]);
      if (colors) out.colors.push_back(m.colors[i]);
    }
    remap[i] = it->second;
  }
  out.triangles.reserve(m.triangles.size());
  for (int t : m.triangles) out.triangles.push_back(remap[static_cast<size_t>(t)]);
  out.subMeshes = m.subMeshes;
  out.RecalculateBounds();
  m = std::move(out);
}

void MeshWelder::Collider(Mesh& m) {
  // Without normals, a box corner shared by three faces becomes one vertex.
  m.normals.clear();
  m.colors.clear();
  m.uv.clear();
  m.tangents.clear();
  Weld(m);
}

}  // namespace velmora::mapgen
