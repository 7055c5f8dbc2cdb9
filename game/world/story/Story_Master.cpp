/*
 * Marks the intro complete in the profile, prepares the home loading, and loads the home scene
 * after kLoadDelay.
 */
#include "game/world/story/Story_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/world/pause/GameplayPause_Master.h"

namespace velmora {

VELMORA_COMPONENT(Story_Master);

void Story_Master::Awake() {
  if (!instance) instance = this;
}

void Story_Master::Story_Master_Back_To_Garage() {
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get()) profile->is_IntroGameplayComplete = true;
  GameplayPause_Master::PrepareHomeLoading();
  // The callback captures nothing, so it reads no state of this component when it runs.
  Invoke(kLoadDelay, [] { Engine::current()->LoadScene(GameplayPause_Master::HomeScene(), false); });
}

}  // namespace velmora
