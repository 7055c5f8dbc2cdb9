#pragma once
#include "engine/physics/Collider.h"

namespace velmora {

// A capsule along one local axis; height counts the end caps.
class CapsuleCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 x, 1 y, 2 z
  VELMORA_FIELDS(CapsuleCollider, isTrigger, material, center, radius, height, direction)

  Shape shape() const override;
};

}  // namespace velmora
