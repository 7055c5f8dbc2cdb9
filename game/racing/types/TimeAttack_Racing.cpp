#include "game/racing/types/TimeAttack_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TimeAttack_Racing);

void TimeAttack_Racing::Receive(const RaceHandOff& h) {
  Take(h, false, false);
  Distance = h.Distance;
  if (h.definition) {
    const RacingTypes_TimeAttackProfile& time = h.definition->TimeAttackProfile;
    Clock = {time.Minutes, time.Seconds, time.Milliseconds};
  }
  Setup = true;
  Active_Counting_To_Start = true;
}

void TimeAttack_Racing::Update() {
  ScreenSetup();
  BeginScreenCountdown();
  CountDown();
}

}  // namespace velmora
