/*
 * Adds earned skill points to the total and session counts, queues the skill's tag and raises the
 * flags that ask for display and recalculation.
 */
#include "game/garage/PlayerPointsCollector_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PlayerPointsCollector_Master);

void PlayerPointsCollector_Master::Awake() {
  if (!instance) instance = this;
}

void PlayerPointsCollector_Master::Add(const char* tag, int amount) {
  TotalSkillPoints += amount;
  TotalSkillPointsInSession += amount;
  // A tag equal to the current one or to the queue's last is not queued again, so a run of the
  // same skill counts once.
  if (tag != Current_SkillTag && (SkillTags_OnHold.empty() || SkillTags_OnHold.back() != tag)) {
    SkillTags_OnHold.push_back(tag);
    ++SkillsCount;
  }
  ActivatePointsCollector = Show_Skills_Now = CalculatePoiontsNow = CalculatePointsMultiplierNow = true;
}

}  // namespace velmora
