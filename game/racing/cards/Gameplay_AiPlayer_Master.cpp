/*
 * Hands out driver names by index, with a taken flag beside each name so that a second request for
 * it gets an empty string.
 */
#include "game/racing/cards/Gameplay_AiPlayer_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_AiPlayer_Master);

void Gameplay_AiPlayer_Master::Awake() {
  if (!instance) instance = this;
}

// Until the flags are sized here, Take finds no valid index and gives nothing.
void Gameplay_AiPlayer_Master::Start() { Ai_PlayerName_Taken.assign(Ai_PlayerNames.size(), 0); }

std::string Gameplay_AiPlayer_Master::Take(int index) {
  if (index < 0 || static_cast<size_t>(index) >= Ai_PlayerName_Taken.size()) return {};
  int& taken = Ai_PlayerName_Taken[static_cast<size_t>(index)];
  if (taken != 0) return {};
  taken = 1;
  return Ai_PlayerNames[static_cast<size_t>(index)];
}

}  // namespace velmora
