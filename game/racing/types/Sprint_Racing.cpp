#include "game/racing/types/Sprint_Racing.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/saves/PlayerDataProfile.h"

namespace velmora {

VELMORA_COMPONENT(Sprint_Racing);

void Sprint_Racing::Receive(const RaceHandOff& h) {
  Take(h, true, true);
  Active_Counting_To_Start = true;
}

void Sprint_Racing::Update() {
  ScreenSetup();
  BeginScreenCountdown();
  CountDown();
  PlaceRaceFrame();
  if (Racing_Check) DecideByCrossing();
  HandOver();
}

// The intro drive ends through its own story trigger: its sprint books nothing and keeps the
// request pending.
void Sprint_Racing::HandOver() {
  if (!Active_Win_Lose) return;
  if (PlayerDataProfile* player = PlayerDataProfile::instance.get(); player && player->is_OnIntroGameplay) return;
  PostResult(Racing_Status, true, true);
  Active_Win_Lose = false;
}

}  // namespace velmora
