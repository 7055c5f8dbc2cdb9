#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"

namespace velmora {

// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace velmora
