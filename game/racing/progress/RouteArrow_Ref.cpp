/*
 * Settles an arrow on the ground when snapNow is raised. A hit moves it and switches the component
 * off; SpawnCornerArrows takes snapIndx 1 on a disabled component as settled.
 */
#include "game/racing/progress/RouteArrow_Ref.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace velmora {

VELMORA_COMPONENT(RouteArrow_Ref);

void RouteArrow_Ref::Awake() { col = gameObject()->GetComponent<SphereCollider>(); }

void RouteArrow_Ref::Start() { groundOffset = 0.05f; }

void RouteArrow_Ref::Update() {
  if (!snapNow) return;
  snapNow = false;
  if (snapIndx != 0) return;
  Snap();
  snapIndx = 1;
}

bool RouteArrow_Ref::Snap() {
  Transform* t = transform();
  const glm::vec3 scale = t->lossyScale();
  const SphereCollider* c = col.get();
  // The largest axis scale counts: radius 0.5 at scale 2 casts with 1.
  const float radius = (c ? c->radius() : 0.5f) * std::max({scale.x, scale.y, scale.z});
  const glm::vec3 origin = t->TransformPoint(c ? c->center() : glm::vec3(0.0f));
  RaycastHit hit;
  const int ground = Layers::GetMask({"Default", "Ground", "Road"});
  if (Physics::SphereCast(origin, radius, {0, -1, 0}, hit, rayDistance, ground, QueryTriggerInteraction::Ignore)) {
    // Moves the arrow by the sphere centre's travel, then lifts it along the normal. Over flat
    // ground at 0, a centre at 1.2 with radius 0.5 drops 0.7 and rises 0.05.
    t->SetPosition(t->position() + (hit.point + radius * hit.normal - origin) + hit.normal * groundOffset);
    SetEnabled(false);
    return true;
  }
  t->SetPosition(t->position() + glm::vec3(0, -fallSpeed * Time::deltaTime(), 0));
  return false;
}

}  // namespace velmora
