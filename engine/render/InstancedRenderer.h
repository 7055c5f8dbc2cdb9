#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/reflect/Record.h"
#include "engine/render/InstanceTransform.h"
#include "engine/render/Material.h"

namespace velmora {

// Draws many copies of one mesh in one call per sub-mesh (scatter such as cacti and rocks): the
// copies in view, within the draw distance, go to the GPU as a buffer of transforms each frame.
// The mesh and materials are the object's own MeshFilter and MeshRenderer, which then no longer
// draws by itself.
class InstancedRenderer : public Component {
 public:
  std::vector<InstanceTransform> instances;
  float drawDistance = 600.0f;  // m, times the quality's LOD bias and the adjustment below
  float lodBiasAdjustment = 1.0f;
  bool castShadows = true;
  bool receiveShadows = true;
  VELMORA_FIELDS(InstancedRenderer, instances, drawDistance, lodBiasAdjustment, castShadows, receiveShadows)

  void OnEnable() override;
  void OnDisable() override;

  void Start() override;

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  // Call after changing the instances from code.
  void MarkChanged() { version_ = 0; }

  // Instance matrices in world space and their bounding spheres (centre, radius), rebuilt when the
  // instances or the object moved.
  struct Placed {
    glm::mat4 model;
    glm::vec4 sphere;
  };
  const std::vector<Placed>& Placements();
  float reach() const;

 private:
  std::vector<Placed> placed_;
  glm::mat4 placedFor_{0.0f};
  size_t version_ = 0;
};

}  // namespace velmora
