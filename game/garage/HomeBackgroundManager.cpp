/*
 * Cycles the background pictures through a flag and a timer that raise each other: Update shows a
 * picture, and the timer picks the next index and raises the flag again. It also swaps the screen
 * for a loading view on the way to the map.
 */
#include "game/garage/HomeBackgroundManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/garage/Velmora_Gameplay_Handler_Master.h"

namespace velmora {

VELMORA_COMPONENT(HomeBackgroundManager);

void HomeBackgroundManager::Start() { SetNewBackgroundNow = true; }

void HomeBackgroundManager::Update() { SetNewBackground(); }

void HomeBackgroundManager::SetNewBackground() {
  if (!SetNewBackgroundNow) return;
  SetNewBackgroundNow = false;
  const int count = static_cast<int>(Backgrounds.size());
  // An empty list starts no timer, so the cycle rests until the flag is raised again.
  if (count == 0) return;
  // A start index the scene set out of range begins the cycle at the first picture.
  if (BackgroundsIndx < 0 || BackgroundsIndx >= count) BackgroundsIndx = 0;
  if (BackgroundContainer) BackgroundContainer->sprite = Backgrounds[static_cast<size_t>(BackgroundsIndx)];
  Invoke(kPictureSeconds, [this, count] {
    // With four pictures the index runs 0, 1, 2, 3, 0.
    BackgroundsIndx = BackgroundsIndx >= count - 1 ? 0 : BackgroundsIndx + 1;
    SetNewBackgroundNow = true;
  });
}

void HomeBackgroundManager::LoadZIZ() {
  SetActive(MainContainer, false);
  SetActive(LoadingContainer, true);
  Invoke(kLoadDelay, [this] {
    Velmora_Gameplay_Handler_Master* route = Velmora_Gameplay_Handler_Master::instance.get();
    if (route) route->Environments_Load_ZIZ_Map();
    // The loading view stays if the map is loading; a missing or refused route falls through and
    // restores the screen.
    if (route && route->MapLoading()) return;
    SetActive(LoadingContainer, false);
    SetActive(MainContainer, true);
  });
}

}  // namespace velmora
