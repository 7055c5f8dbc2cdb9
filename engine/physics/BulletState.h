#pragma once
// Bullet-side state of colliders and bodies; included by engine/physics sources only.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriangleGrid.h"

namespace velmora {

inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool operator==(const Pose&) const = default;
  Pose operator*(const Pose& o) const { return {position + rotation * o.position, rotation * o.rotation}; }
  Pose Inverse() const {
    glm::quat r = glm::inverse(rotation);
    return {r * -position, r};
  }
  btTransform ToBt() const { return btTransform(velmora::ToBt(rotation), velmora::ToBt(position)); }
  static Pose From(const btTransform& t) { return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())}; }
};

struct BodyState;

// Who a Bullet collision object stands for: one collider, or a body's compound of colliders.
struct ObjectTag {
  ColliderState* collider = nullptr;
  BodyState* body = nullptr;
};

struct ColliderState {
  Collider* owner = nullptr;
  bool registered = false;
  long seq = 0;  // registration order, for a stable order of callbacks
  int layer = 0;
  bool trigger = false;
  BodyState* body = nullptr;  // body whose compound holds this collider
  BodyState* follows = nullptr;  // body of a trigger collider that moves with it

  Collider::Shape spec;
  glm::vec3 scale{1.0f};
  bool built = false;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<TriangleGrid> grid;  // the triangle mesh's triangles by place, for rays
  std::shared_ptr<const std::vector<float>> heights;  // kept alive for the heightfield
  Pose offset;  // shape placement in the collider object's unscaled frame
  float volume = 1.0f;

  // Its own collision object, for static and trigger colliders.
  std::unique_ptr<btCollisionObject> object;
  ObjectTag tag;
  bool gridded = false;  // filed in the world's grid of static colliders
  Pose placed;

  // What the last sync saw, so that a collider nothing moved costs a comparison: a static
  // one's transform stamp; for one on a body, the local values up its parents (only the scale
  // from its body's object up, as the body moves); and what it became.
  uint32_t stamp = 0;
  struct Link {
    const Transform* transform;
    glm::vec3 position, scale;
    glm::quat rotation;
  };
  std::vector<Link> chain;
  size_t bodyLevel = 0;  // index of the body's object in the chain; the chain's size without one
  enum class Synced { No, Static, Child, Follows } synced = Synced::No;
  bool touched = false;  // a static one told of a change since the last sync
  std::shared_ptr<const Mesh> watchedMesh;
  BodyState* foundBody = nullptr;
  Pose childPose;
};

struct BodyState {
  RigidBody* owner = nullptr;
  bool registered = false;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  ObjectTag tag;

  struct Child {
    ColliderState* collider;
    Pose pose;  // relative to the object's origin
    btCollisionShape* shape;
    bool operator==(const Child&) const = default;
  };
  std::vector<Child> children, next;
  unsigned layerBits = 0;

  glm::vec3 com{0.0f}, autoCom{0.0f};
  bool comSet = false;
  glm::vec3 inertia{1.0f}, autoInertia{1.0f / 6.0f};  // autoInertia is per kilogram
  bool inertiaSet = false;
  glm::vec3 appliedCom{0.0f};
  float appliedMass = 0.0f;
  glm::vec3 appliedInertia{0.0f};
  bool kinematicApplied = false;
  float sweepRadius = 0.0f;  // above zero: swept each step (continuous detection)
  glm::vec3 sweepCentre{0.0f};  // centre of the colliders around the centre of mass

  glm::vec3 force{0.0f}, torque{0.0f}, deltaV{0.0f}, deltaW{0.0f};
  bool velocitySet = false;
  bool hasMovePosition = false, hasMoveRotation = false;
  glm::vec3 movePosition{0.0f};
  glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};

  // The Transform's stamp as the last step left it, to tell game moves (teleports) apart.
  bool wrote = false;
  uint32_t writtenStamp = 0;

  glm::vec3 stepVelocity{0.0f};  // velocity going into the last step, for contacts

  glm::vec3 CenterOfMass() const { return comSet ? com : autoCom; }
  float Mass() const { return std::max(owner->mass, 1e-7f); }
  glm::vec3 Inertia() const { return glm::max(inertiaSet ? inertia : autoInertia * Mass(), glm::vec3(1e-7f)); }
};

}  // namespace velmora
