#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace velmora {

// The per-instance transform buffer of instanced draws: one matrix per copy, fed to the bound
// mesh's vertex array as attributes 5 to 8, advancing once per instance.
class InstanceBuffer {
 public:
  InstanceBuffer() = default;
  ~InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;

  // Sends the matrices and attaches them to the vertex array bound now.
  void Attach(const std::vector<glm::mat4>& models);
  // Detaches them again, so plain draws of the same mesh read no instance data.
  static void Detach();

 private:
  unsigned vbo_ = 0, context_ = 0;
};

}  // namespace velmora
