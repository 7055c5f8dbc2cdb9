/*
 * Sends a mesh's vertices and indices to the GPU on demand and draws them. Bind goes first: it
 * finds or makes the buffers held in mesh.gpu, uploads when they are stale and leaves the vertex
 * array bound, which Draw relies on. Buffers of a gone context are replaced, and the destructor
 * deletes names only in the context that made them.
 */
#include "engine/render/MeshBuffers.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/core/Time.h"
#include "engine/render/GraphicsDevice.h"

namespace velmora {

namespace {
// The interleaved layout of the vertex buffer. Upload takes its attribute offsets from here, so a
// new field also needs an attribute and a value there.
struct Vertex {
  glm::vec3 position, normal;
  glm::vec4 tangent, color;
  glm::vec2 uv;
};
}  // namespace

MeshBuffers::~MeshBuffers() {
  if (vao_ && context_ == GraphicsDevice::generation()) {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
  }
}

void MeshBuffers::Bind(const Mesh& mesh) {
  auto* b = static_cast<MeshBuffers*>(mesh.gpu.get());
  if (!b || b->context_ != GraphicsDevice::generation()) {
    auto made = std::make_shared<MeshBuffers>();
    b = made.get();
    // The mesh shares ownership from here on, so b stays valid after made goes out of scope.
    mesh.gpu = made;
  }
  // A dynamic mesh bound three times in a frame is sent once, at the first Bind; changes made
  // after that wait for the next frame.
  bool stale = mesh.dynamic ? b->frame_ != Time::frameCount() : b->version_ != mesh.version;
  if (!b->vao_ || stale) b->Upload(mesh);
  glBindVertexArray(b->vao_);
}

void MeshBuffers::Upload(const Mesh& mesh) {
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    context_ = GraphicsDevice::generation();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers its element buffer, so this bind must follow glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    auto attrib = [](GLuint i, GLint n, size_t offset) {
      glEnableVertexAttribArray(i);
      glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attrib(0, 3, offsetof(Vertex, position));
    attrib(1, 3, offsetof(Vertex, normal));
    attrib(2, 4, offsetof(Vertex, tangent));
    attrib(3, 4, offsetof(Vertex, color));
    attrib(4, 2, offsetof(Vertex, uv));
  }
  const size_t n = mesh.vertices.size();
  std::vector<Vertex> data(n);
  for (size_t i = 0; i < n; ++i) {
    data[i].position = mesh.vertices[i];
    // Optional arrays may be empty or short; vertices past their end get an upward normal, a
    // tangent along x, white, and uv 0.
    data[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    data[i].tangent = i < mesh.tangents.size() ? mesh.tangents[i] : glm::vec4(1, 0, 0, 1);
    data[i].color = i < mesh.colors.size() ? mesh.colors[i].vec4() : glm::vec4(1.0f);
    data[i].uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0.0f);
  }
  // An index outside the vertices would make the GPU read past the buffer: such a
  // triangle is sent as a degenerate one instead.
  std::vector<uint32_t> indices(mesh.triangles.size() / 3 * 3, 0);
  // Leftover indices were cut off, so 8 become 6. A refused triangle keeps its three zeros, which
  // leaves the later ones in place and sub-mesh ranges correct.
  for (size_t i = 0; i < indices.size(); i += 3) {
    bool valid = true;
    for (size_t k = 0; k < 3; ++k) valid = valid && mesh.triangles[i + k] >= 0 && static_cast<size_t>(mesh.triangles[i + k]) < n;
    if (valid)
      for (size_t k = 0; k < 3; ++k) indices[i + k] = static_cast<uint32_t>(mesh.triangles[i + k]);
  }
  GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vao_);
  // Unlike the element buffer, the array buffer binding isn't part of the vertex array and has to
  // be made again.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               usage);
  version_ = mesh.version;
  frame_ = Time::frameCount();
}

// A negative subMesh draws the whole mesh.
long MeshBuffers::Draw(const Mesh& mesh, int subMesh, int instances) {
  return Draw(mesh, subMesh < 0 ? SubMesh{0, static_cast<int>(mesh.triangles.size())} : mesh.subMesh(subMesh), instances);
}

long MeshBuffers::Draw(const Mesh& mesh, SubMesh s, int instances) {
  // The range is clipped to whole triangles of the mesh: with 10 indices last is 9, so a sub-mesh
  // of 6 starting at 6 draws just indices 6 to 8.
  int last = static_cast<int>(mesh.triangles.size() / 3 * 3);
  int start = std::max(0, s.indexStart), end = std::min(last, s.indexStart + s.indexCount);
  if (end <= start || instances <= 0) return 0;
  auto* offset = reinterpret_cast<void*>(static_cast<uintptr_t>(start) * sizeof(uint32_t));
  if (instances == 1) glDrawElements(GL_TRIANGLES, end - start, GL_UNSIGNED_INT, offset);
  else glDrawElementsInstanced(GL_TRIANGLES, end - start, GL_UNSIGNED_INT, offset, instances);
  // Counts triangles over the instances: 12 indices drawn 5 times return 20.
  return static_cast<long>(end - start) / 3 * instances;
}

}  // namespace velmora
