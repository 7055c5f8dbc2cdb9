/*
 * A box collider whose centre and edge lengths, in the object's unscaled space, are changed
 * through setters that pass on a value only when it differs.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace velmora {

class BoxCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c) { Set(center_, c); }
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& s) { Set(size_, s); }
  VELMORA_KEPT_FIELDS(BoxCollider, isTrigger, material, center, size)

  Shape shape() const override;

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace velmora
