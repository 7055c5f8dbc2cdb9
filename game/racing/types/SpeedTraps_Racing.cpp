#include "game/racing/types/SpeedTraps_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SpeedTraps_Racing);

void SpeedTraps_Racing::Receive(const RaceHandOff& h) {
  Take(h, true, false);
  Active_Counting_To_Start = true;
}

void SpeedTraps_Racing::Update() { TemplateCountdown(); }

}  // namespace velmora
