#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/physics/PhysicMaterial.h"

namespace velmora {

class RigidBody;
struct ColliderState;

// Base of every collider. A collider joins the nearest enabled RigidBody on its object or
// above it (as one compound body); without one it is static. Changes (size, trigger flag,
// material, offsets, the object's place or layer) take effect at the next physics step. They
// go through setters, so that a step looks again only at static colliders that changed.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on) { Set(isTrigger_, on); }
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& m);

  // The body this collider belongs to, or null while it is static or not in the world.
  RigidBody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnWatchedChange() override { InputChanged(); }

  // What the physics world builds for a collider, in the collider object's own space
  // (before its scale).
  struct Shape {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh, Heightfield } kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box edges; heightfield extent (x width, y height scale, z length)
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const Mesh> mesh;
    unsigned meshVersion = 0;
    std::shared_ptr<const std::vector<float>> heights;  // heightfield rows along z, each along x
    int resolution = 0;                                // heightfield samples per side

    bool operator==(const Shape&) const = default;
  };
  virtual Shape shape() const = 0;
  // Whether shape() would give s.
  virtual bool ShapeIs(const Shape& s) const { return shape() == s; }

 protected:
  // Tells the world that what the collider was built from changed.
  void InputChanged();
  template <class V>
  void Set(V& field, const V& value) {
    if (field == value) return;
    field = value;
    InputChanged();
  }
  // Listed first in each collider's fields.
  bool isTrigger_ = false;
  PhysicMaterial material_;

 private:
  friend class PhysicsWorld;
  std::unique_ptr<ColliderState> state_;
};

}  // namespace velmora
