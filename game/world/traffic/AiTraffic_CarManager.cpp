/*
 * Turns a clear request into one delayed reset, lowering the request first so later frames don't
 * queue more.
 */
#include "game/world/traffic/AiTraffic_CarManager.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(AiTraffic_CarManager);

void AiTraffic_CarManager::Update() {
  if (!disableIsCarChecked) return;
  disableIsCarChecked = false;
  Invoke(kCheckedFor, [this] { isCarChecked = false; });
}

}  // namespace velmora
