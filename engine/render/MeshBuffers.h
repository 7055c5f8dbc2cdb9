#pragma once
#include "engine/core/Mesh.h"

namespace velmora {

// The GPU copy of a mesh: vertex array, vertex and index buffers, kept in the mesh's slot
// and refreshed when the mesh changed (every frame for dynamic meshes).
class MeshBuffers {
 public:
  ~MeshBuffers();

  // Uploads when needed and binds the vertex array; needs a current GL context.
  static void Bind(const Mesh& mesh);
  // Draws sub-mesh i of the bound mesh (-1: every triangle), as many times as asked with the
  // instance buffer attached; the number of triangles sent.
  static long Draw(const Mesh& mesh, int subMesh, int instances = 1);
  // The same for a range of the triangle list.
  static long Draw(const Mesh& mesh, SubMesh range, int instances = 1);

 private:
  void Upload(const Mesh& mesh);
  unsigned vao_ = 0, vbo_ = 0, ebo_ = 0, context_ = 0, version_ = 0;
  long frame_ = -1;
};

}  // namespace velmora
