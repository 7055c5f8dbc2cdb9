#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace velmora {

class Collider;
class RigidBody;

// The physics of one engine, made on first use. It runs one step per fixed step, after the
// FixedUpdates (no step at time scale 0), then hands out trigger and collision callbacks.
class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The running engine's world.
  static PhysicsWorld& Get();
  // The running engine's world if it has one.
  static PhysicsWorld* Find();

  // One simulation step of dt seconds.
  void Step(float dt);

  glm::vec3 gravity = {0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  struct Query {
    glm::vec3 origin{0.0f}, direction{0.0f, 0.0f, 1.0f};
    float maxDistance = Physics::kInfinity;
    float radius = 0.0f;  // above zero: a sphere cast
    int layerMask = Physics::kAllLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    const RigidBody* ignoreBody = nullptr;
  };
  // The nearest hit, found without allocating.
  bool CastNearest(const Query& q, RaycastHit& hit);
  // Every hit, nearest first.
  std::vector<RaycastHit> CastAll(const Query& q);

  // Numbers of colliders and bodies in the simulation, for checks.
  int colliderCount() const;
  int bodyCount() const;

  struct Impl;

 private:
  friend class Collider;
  friend class RigidBody;
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(RigidBody* b);
  void Remove(RigidBody* b);
  // A static collider's inputs changed: the next sync looks at it again.
  void Touch(Collider* c);

  std::unique_ptr<Impl> impl_;
  int hook_ = 0;
};

}  // namespace velmora
