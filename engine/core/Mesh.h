#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace velmora {

class Component;

// Axis-aligned box in a mesh's own coordinates.
struct Bounds {
  glm::vec3 min{0.0f}, max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

// A range of the triangle list drawn with one material.
struct SubMesh {
  int indexStart = 0;
  int indexCount = 0;
};

// Plain mesh data shared by colliders and the renderer: vertex streams and a triangle list
// (three vertex indices per triangle, every sub-mesh's one after another). Front faces wind
// clockwise as seen from outside.
struct Mesh {
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> tangents;
  std::vector<Color> colors;
  std::vector<glm::vec2> uv;
  std::vector<SubMesh> subMeshes;  // empty: one sub-mesh of every triangle
  Bounds bounds;
  // Rebuilt often (skid marks): the renderer sends it again each frame it is drawn. Others
  // are sent again after MarkChanged (the methods below call it).
  bool dynamic = false;
  unsigned version = 0;

  void MarkChanged();
  // Components told (OnWatchedChange) of each MarkChanged; a copy of a mesh starts with none.
  void Watch(Component* c) const;
  void Unwatch(Component* c) const;
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh subMesh(int i) const;
  // Replaces one sub-mesh's triangles, adding sub-meshes up to it when needed.
  void SetTriangles(const std::vector<int>& tris, int subMesh = 0);
  std::vector<int> GetTriangles(int subMesh) const;
  // Adds a part's vertices, normals and colours and its triangles as one more sub-mesh.
  void AppendSubMesh(const Mesh& part);
  void RecalculateNormals();
  void RecalculateBounds();
  void Clear();

  // The renderer's GPU copy, made when first drawn.
  mutable std::shared_ptr<void> gpu;
  // Kept by Watch and Unwatch (public only so that a mesh stays an aggregate).
  struct Watchers {
    std::vector<Component*> list;
    Watchers() = default;
    Watchers(const Watchers&) {}
    Watchers& operator=(const Watchers&) { return *this; }
  };
  mutable Watchers watchers_;
};

}  // namespace velmora
