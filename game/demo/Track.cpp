/*
 * Keeps Track::instance on the first awakened circuit until that one is destroyed.
 */
#include "game/demo/Track.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Track);

void Track::Awake() {
  if (!instance) instance = this;
}

void Track::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace velmora
