/*
 * Keeps one music object alive across scene changes and applies a volume request once.
 */
#include "game/shell/settings/Music_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Music_Master);

void Music_Master::Awake() {
  if (instance) {
    Destroy(gameObject());
    return;
  }
  instance = this;
}

void Music_Master::Start() {
  // A duplicate that still reaches Start must not become persistent or fetch an audio source.
  if (instance != this) return;
  DontDestroyOnLoad(gameObject());
  Music_AudioSource = gameObject()->GetComponent<AudioSource>();
}

void Music_Master::Update() {
  if (!Music_Master_Setup) return;
  if (Music_AudioSource) Music_AudioSource->volume = Music_Master_Volume;
  Music_Master_Setup = false;
}

}  // namespace velmora
