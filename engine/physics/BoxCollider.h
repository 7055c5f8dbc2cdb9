#pragma once
#include "engine/physics/Collider.h"

namespace velmora {

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  VELMORA_FIELDS(BoxCollider, isTrigger, material, center, size)

  Shape shape() const override;
};

}  // namespace velmora
