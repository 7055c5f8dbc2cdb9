/*
 * Registers the component; the first one to wake claims Instance.
 */
#include "game/garage/AchievementsSystem.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(AchievementsSystem);

void AchievementsSystem::Awake() {
  if (!Instance) Instance = this;
}

}  // namespace velmora
