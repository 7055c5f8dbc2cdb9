/*
 * Streams instance matrices into one reused buffer and wires it to the bound vertex array. Attach
 * goes before the instanced draw and Detach after it, with the same vertex array bound, because
 * the attribute settings live in that array. A buffer name from an earlier context is dropped
 * without a delete, as the present context may use that number for another buffer.
 */
#include "engine/render/InstanceBuffer.h"

#include <epoxy/gl.h>

#include "engine/render/GraphicsDevice.h"

namespace velmora {

InstanceBuffer::~InstanceBuffer() {
  if (vbo_ && context_ == GraphicsDevice::generation()) glDeleteBuffers(1, &vbo_);
}

void InstanceBuffer::Attach(const std::vector<glm::mat4>& models) {
  if (!vbo_ || context_ != GraphicsDevice::generation()) {
    glGenBuffers(1, &vbo_);
    context_ = GraphicsDevice::generation();
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphaning the old storage lets the driver keep drawing from it while this frame's is filled.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4)), models.data());
  // A mat4 takes four vec4 attributes, one per column: column 2 goes to attribute 7 at byte offset
  // 32.
  for (GLuint c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(5 + c);
    glVertexAttribPointer(5 + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<void*>(static_cast<uintptr_t>(c) * sizeof(glm::vec4)));
    glVertexAttribDivisor(5 + c, 1);
  }
}

void InstanceBuffer::Detach() {
  for (GLuint c = 0; c < 4; ++c) {
    glDisableVertexAttribArray(5 + c);
    glVertexAttribDivisor(5 + c, 0);
  }
}

}  // namespace velmora
