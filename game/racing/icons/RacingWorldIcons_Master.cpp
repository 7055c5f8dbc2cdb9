/*
 * Turns two one-shot request flags into SetActive calls on the container, polled once per frame
 * from Update. A flag is cleared even when no container is set, so a request made without one is
 * dropped, not kept for later.
 */
#include "game/racing/icons/RacingWorldIcons_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RacingWorldIcons_Master);

void RacingWorldIcons_Master::Awake() {
  if (!instance) instance = this;
}

// Disable first, so both in one frame leave the icons on.
void RacingWorldIcons_Master::Update() {
  RWIM_DisableRaceIcon();
  RWIM_EnableRaceIcon();
}

void RacingWorldIcons_Master::RWIM_DisableRaceIcon() {
  if (!DisableRaceIcon) return;
  if (ActiveRacesWorldContainer) ActiveRacesWorldContainer->SetActive(false);
  DisableRaceIcon = false;
}

void RacingWorldIcons_Master::RWIM_EnableRaceIcon() {
  if (!EnableRaceIcon) return;
  if (ActiveRacesWorldContainer) ActiveRacesWorldContainer->SetActive(true);
  EnableRaceIcon = false;
}

}  // namespace velmora
