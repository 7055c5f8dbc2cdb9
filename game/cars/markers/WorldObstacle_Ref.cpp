#include "game/cars/markers/WorldObstacle_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace velmora {

VELMORA_COMPONENT(WorldObstacle_Ref);

// Cars pass through an untouched obstacle; a touch hands it to the physics.
void WorldObstacle_Ref::Start() {
  if (auto* c = gameObject()->GetComponentInChildren<Collider>(true)) c->SetTrigger(true);
}

void WorldObstacle_Ref::Update() {
  if (!InteractWithObject_Now || InteractWithObject_Indx != 0) return;
  auto* body = gameObject()->AddComponent<RigidBody>();
  body->mass = ObjectWeight;
  body->collisionDetectionMode = CollisionDetectionMode::Continuous;
  if (auto* c = gameObject()->GetComponentInChildren<Collider>(true)) c->SetTrigger(false);
  InteractWithObject_Now = false;
  InteractWithObject_Indx = 1;
  Reset_Position_rotation(10.0f);
}

// Knocked-over objects do not come back during the play period.
void WorldObstacle_Ref::Reset_Position_rotation(float seconds) {
  Invoke(seconds, [this] { Destroy(gameObject()); });
}

}  // namespace velmora
