/*
 * Static front of the physics world: calls fetch the world of the running engine and forward to
 * it. With no engine running an error is logged and the caller gets a fixed answer, such as
 * default gravity or no hit, while setters do nothing. Rays and sphere sweeps share one query
 * form, told apart by its radius.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace velmora {

namespace {

PhysicsWorld* World() {
  if (!Engine::current()) {
    Log::Error("physics used without a running engine");
    return nullptr;
  }
  return &PhysicsWorld::Get();
}

}  // namespace

int Physics::DefaultRaycastLayers() {
  // Worked out on the first call and kept, so later changes to the layer names aren't seen. A mask
  // of 4 would give every bit but bit 2.
  static const int mask = ~Layers::GetMask({"Ignore Raycast"});
  return mask;
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* w = World();
  return w ? w->gravity : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& g) {
  if (PhysicsWorld* w = World()) w->gravity = g;
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* w = World();
  // Without a world this is true, in line with triggers being hit by default.
  return !w || w->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool on) {
  if (PhysicsWorld* w = World()) w->queriesHitTriggers = on;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers, const RigidBody* ignoreBody) {
  PhysicsWorld* w = World();
  if (!w) return false;
  // The radius of 0 makes this a ray rather than a sweep.
  return w->CastNearest({origin, direction, maxDistance, 0.0f, layerMask, triggers, ignoreBody}, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers,
                                            const RigidBody* ignoreBody) {
  PhysicsWorld* w = World();
  if (!w) return {};
  return w->CastAll({origin, direction, maxDistance, 0.0f, layerMask, triggers, ignoreBody});
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                         const RigidBody* ignoreBody) {
  PhysicsWorld* w = World();
  // The negated test also refuses NaN; a radius of 0 let through would be cast as a ray.
  if (!w || !(radius > 0)) return false;
  return w->CastNearest({origin, direction, maxDistance, radius, layerMask, triggers, ignoreBody}, hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (PhysicsWorld* w = World()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsWorld* w = World();
  return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace velmora
