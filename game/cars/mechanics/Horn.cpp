/*
 * Each frame the flag is compared with the source's real state, so Play and Stop run only when the
 * two differ.
 */
#include "game/cars/mechanics/Horn.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Horn);

void Horn::Update() {
  AudioSource* horn = HornAudio.get();
  if (!horn) return;
  if (isHornPlaying && !horn->isPlaying()) {
    horn->loop = true;
    horn->Play();
    PlayHornIndx = 1;
  } else if (!isHornPlaying && horn->isPlaying()) {
    horn->Stop();
    horn->loop = false;
    PlayHornIndx = 0;
  }
}

}  // namespace velmora
