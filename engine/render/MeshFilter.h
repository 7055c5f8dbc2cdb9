#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"

namespace velmora {

// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  // Tells the object's watchers (a collider built from the mesh).
  void SetMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace velmora
