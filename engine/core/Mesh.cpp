/*
 * Edits mesh data and tells watching components when it changes. Sub-meshes are ranges in one
 * shared triangle list, and an empty range list stands for a single sub-mesh covering it all, so
 * readers go through subMesh(). The editing methods that end in MarkChanged raise the version and
 * notify watchers.
 */
#include "engine/core/Mesh.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace velmora {

void Mesh::MarkChanged() {
  ++version;
  // Walked in place, so a watcher must not call Watch or Unwatch on this mesh from
  // OnWatchedChange.
  for (Component* c : watchers_.list) c->OnWatchedChange();
}

void Mesh::Watch(Component* c) const {
  if (std::find(watchers_.list.begin(), watchers_.list.end(), c) == watchers_.list.end()) watchers_.list.push_back(c);
}

void Mesh::Unwatch(Component* c) const { std::erase(watchers_.list, c); }

SubMesh Mesh::subMesh(int i) const {
  if (subMeshes.empty()) return {0, static_cast<int>(triangles.size())};
  if (i < 0 || i >= static_cast<int>(subMeshes.size())) return {};
  return subMeshes[static_cast<size_t>(i)];
}

void Mesh::SetTriangles(const std::vector<int>& tris, int index) {
  if (index < 0) return;
  std::vector<std::vector<int>> parts;
  int count = std::max(subMeshCount(), index + 1);
  // Parts are copied out before the list is cleared. Setting index 2 on a mesh with one sub-mesh
  // gives three parts: the old triangles, an empty one and the new ones.
  for (int i = 0; i < count; ++i) parts.push_back(i == index ? tris : GetTriangles(i));
  triangles.clear();
  subMeshes.clear();
  for (const auto& p : parts) {
    subMeshes.push_back({static_cast<int>(triangles.size()), static_cast<int>(p.size())});
    triangles.insert(triangles.end(), p.begin(), p.end());
  }
  // A single part goes back to the empty-list form.
  if (subMeshes.size() == 1) subMeshes.clear();
  MarkChanged();
}

std::vector<int> Mesh::GetTriangles(int index) const {
  SubMesh s = subMesh(index);
  // Cuts a range that runs past the list. An unknown index yields a zero range and so an empty
  // result.
  int end = std::min(s.indexStart + s.indexCount, static_cast<int>(triangles.size()));
  if (s.indexStart >= end) return {};
  return {triangles.begin() + s.indexStart, triangles.begin() + end};
}

void Mesh::AppendSubMesh(const Mesh& part) {
  const int base = static_cast<int>(vertices.size());
  const int start = static_cast<int>(triangles.size());
  vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
  normals.insert(normals.end(), part.normals.begin(), part.normals.end());
  colors.insert(colors.end(), part.colors.begin(), part.colors.end());
  // A part without texture coordinates beside one with them is mapped at the origin.
  if (!uv.empty() || !part.uv.empty()) {
    // Keeps uv as long as vertices: with 3 unmapped vertices and a mapped part of 2, uv grows to
    // 3, then 5. The last resize covers a part that has none.
    uv.resize(static_cast<size_t>(base));
    uv.insert(uv.end(), part.uv.begin(), part.uv.end());
    uv.resize(vertices.size());
  }
  // The part's indices count from its own first vertex: with 4 vertices already here, its 0, 1, 2
  // become 4, 5, 6.
  for (int t : part.triangles) triangles.push_back(base + t);
  subMeshes.push_back({start, static_cast<int>(part.triangles.size())});
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), glm::vec3(0.0f));
  auto n = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    // With clockwise front faces in left-handed coordinates, (b - a) x (c - a) points outwards.
    glm::vec3 f = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product's length is twice the triangle's area, so larger triangles weigh more in a
    // shared vertex's normal.
    normals[a] += f;
    normals[b] += f;
    normals[c] += f;
  }
  for (auto& v : normals) {
    float l = glm::length(v);
    // Unused vertices and those with only degenerate triangles have no direction to normalise and
    // get straight up, which avoids dividing by zero.
    v = l > 1e-12f ? v / l : glm::vec3(0, 1, 0);
  }
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  bounds = {};
  if (vertices.empty()) return;
  // Starts from a real vertex, as a zero box would stretch the result to the origin.
  bounds.min = bounds.max = vertices[0];
  for (const auto& v : vertices) {
    bounds.min = glm::min(bounds.min, v);
    bounds.max = glm::max(bounds.max, v);
  }
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
  uv.clear();
  subMeshes.clear();
  bounds = {};
  MarkChanged();
}

}  // namespace velmora
