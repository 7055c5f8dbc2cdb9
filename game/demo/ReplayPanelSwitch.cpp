/*
 * Keeps the flow's state in step with the replay request, polled every frame. Only Racing and
 * Replay are exchanged, so a pause or menu state is left as it is.
 */
#include "game/demo/ReplayPanelSwitch.h"

#include "engine/core/ComponentRegistry.h"
#include "game/demo/GameManager.h"
#include "game/demo/ReplayManager.h"

namespace velmora {

VELMORA_COMPONENT(ReplayPanelSwitch);

void ReplayPanelSwitch::Update() {
  GameManager* gm = GameManager::instance.get();
  ReplayManager* replay = ReplayManager::instance.get();
  if (!gm || !replay) return;
  if (replay->ReplayActive() && gm->gameState == GameState::Racing) gm->SwitchGameState(GameState::Replay);
  else if (!replay->ReplayActive() && gm->gameState == GameState::Replay) gm->SwitchGameState(GameState::Racing);
}

}  // namespace velmora
