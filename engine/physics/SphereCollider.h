/*
 * Holds a sphere's center and radius, 0.5 unless set, changed through the base's Set and handed
 * out by shape() as a Shape of kind Sphere.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace velmora {

class SphereCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c) { Set(center_, c); }
  float radius() const { return radius_; }
  void SetRadius(float r) { Set(radius_, r); }
  VELMORA_KEPT_FIELDS(SphereCollider, isTrigger, material, center, radius)

  Shape shape() const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace velmora
