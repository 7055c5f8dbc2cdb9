/*
 * Copies VFX_Master_Volume to the audio source on the same object. A new volume is heard only
 * after VFX_Master_Setup is raised, and Update clears that flag.
 */
#include "game/world/scene/GameplayVFX_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(GameplayVFX_Master);

void GameplayVFX_Master::Awake() {
  if (!instance) instance = this;
}

void GameplayVFX_Master::Start() { VFX_AudioSource = gameObject()->GetComponent<AudioSource>(); }

void GameplayVFX_Master::Update() {
  if (!VFX_Master_Setup) return;
  if (VFX_AudioSource) VFX_AudioSource->volume = VFX_Master_Volume;
  VFX_Master_Setup = false;
}

}  // namespace velmora
