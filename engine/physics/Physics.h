#pragma once
#include <glm/glm.hpp>

#include <limits>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace velmora {

class RigidBody;

// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Queries and settings of the running engine's physics world.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kAllLayers = -1;
  // Every layer but "Ignore Raycast".
  static int DefaultRaycastLayers();

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& g);
  // Triggers are hit unless a query or this setting says otherwise.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  // Closest hit along the ray within maxDistance on the masked layers; colliders of
  // ignoreBody are never hit (a car casting from inside itself).
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                      const RigidBody* ignoreBody = nullptr);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers(),
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                            const RigidBody* ignoreBody = nullptr);
  // A sphere swept along the ray; distance is how far its centre travelled.
  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers(),
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                         const RigidBody* ignoreBody = nullptr);

  // Collision matrix of the layers; starts from "Settings/Layers".
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace velmora
