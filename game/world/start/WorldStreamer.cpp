/*
 * Holds the loading progress at 2 while a player is bound.
 */
#include "game/world/start/WorldStreamer.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(WorldStreamer);

void WorldStreamer::Update() {
  if (player) LoadingProgress = kLoadedProgress;
}

}  // namespace velmora
