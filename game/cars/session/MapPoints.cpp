/*
 * Adds a feat's points to both totals and raises the collector's four requests on each call, even
 * when no name is queued.
 */
#include "game/cars/session/MapPoints.h"

#include "game/shell/saves/WalletFold.h"

namespace velmora {

void MapPoints::Add(const char* tag, std::string& nameField, int amount) {
  nameField = tag;
  TotalSkillPoints = WalletFold::Add(TotalSkillPoints, amount);
  TotalSkillPointsInSession = WalletFold::Add(TotalSkillPointsInSession, amount);
  // With nothing shown, Drifting twice queues one name; Drifting, Airborne, Drifting queues three.
  if (tag != Current_SkillTag && (SkillTags_OnHold.empty() || SkillTags_OnHold.back() != tag)) {
    SkillTags_OnHold.push_back(tag);
    ++SkillsCount;
  }
  ActivatePointsCollector = Show_Skills_Now = CalculatePoiontsNow = CalculatePointsMultiplierNow = true;
}

}  // namespace velmora
