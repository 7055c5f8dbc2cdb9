#pragma once
#include "engine/physics/Collider.h"

namespace velmora {

class SphereCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  VELMORA_FIELDS(SphereCollider, isTrigger, material, center, radius)

  Shape shape() const override;
};

}  // namespace velmora
