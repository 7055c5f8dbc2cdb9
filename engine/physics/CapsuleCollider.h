#pragma once
#include "engine/physics/Collider.h"

namespace velmora {

// A capsule along one local axis; height counts the end caps.
class CapsuleCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c) { Set(center_, c); }
  float radius() const { return radius_; }
  void SetRadius(float r) { Set(radius_, r); }
  float height() const { return height_; }
  void SetHeight(float h) { Set(height_, h); }
  int direction() const { return direction_; }  // 0 x, 1 y, 2 z
  void SetDirection(int d) { Set(direction_, d); }
  VELMORA_KEPT_FIELDS(CapsuleCollider, isTrigger, material, center, radius, height, direction)

  Shape shape() const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace velmora
