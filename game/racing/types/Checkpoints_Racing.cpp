#include "game/racing/types/Checkpoints_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Checkpoints_Racing);

// The race counts down like the other template races, so the start releases the player too.
void Checkpoints_Racing::Receive(const RaceHandOff& h) {
  Take(h, false, false);
  Active_Counting_To_Start = true;
}

void Checkpoints_Racing::Update() { TemplateCountdown(); }

}  // namespace velmora
