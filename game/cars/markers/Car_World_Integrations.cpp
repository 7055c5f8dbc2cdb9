/*
 * Reacts to a car's trigger contacts with world obstacles. It only raises a flag on the obstacle,
 * whose own Update then adds the rigid body, and for the player's car it raises a second flag on
 * the skills component.
 */
#include "game/cars/markers/Car_World_Integrations.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/session/NamedComponents.h"
#include "game/cars/markers/WorldObstacle_Ref.h"

namespace velmora {

VELMORA_COMPONENT(Car_World_Integrations);

void Car_World_Integrations::OnTriggerEnter(Collider* other) {
  auto* obstacle = other ? other->gameObject()->GetComponent<WorldObstacle_Ref>() : nullptr;
  if (!obstacle) return;
  // Set before the player checks, so that other cars knock obstacles over too.
  obstacle->InteractWithObject_Now = true;
  const Car_Profile* profile = gameObject()->GetComponent<Car_Profile>();
  if (NamedComponents::FindInScene("GameIntro") || !profile || !profile->isPlayer) return;
  NamedComponents::SetFlag(NamedComponents::FindBelow(gameObject(), "Car_Skills", true), "isWreckage", true);
}

}  // namespace velmora
