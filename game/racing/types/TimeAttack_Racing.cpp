/*
 * Supplies the parts particular to the time attack: the values it keeps from the hand-over, the
 * clock time set in the race's definition, and the marks on its result.
 */
#include "game/racing/types/TimeAttack_Racing.h"

#include "engine/core/ComponentRegistry.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"

namespace velmora {

VELMORA_COMPONENT(TimeAttack_Racing);

void TimeAttack_Racing::TakeRow(const RaceHandOff& h) {
  Take(h, false, false);
  // Copied separately, because Take's last flag would bring the gold reward along with the
  // distance.
  Distance = h.Distance;
}

RaceClock TimeAttack_Racing::HandedClock(const RacingTypesProfile& race) const {
  const RacingTypes_TimeAttackProfile& time = race.TimeAttackProfile;
  // The order must follow RaceClock's fields: minutes, seconds, then hundredths.
  return {time.Minutes, time.Seconds, time.Milliseconds};
}

void TimeAttack_Racing::PostTypeResult() {
  if (GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get()) {
    results->PlayerRaceData = Timer;
    results->isTimeData = true;
    results->isDriftData = false;
  }
}

}  // namespace velmora
