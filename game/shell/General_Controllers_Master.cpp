/*
 * Registers the component and keeps its shared instance: the first to wake claims it, and only
 * that one clears it.
 */
#include "game/shell/General_Controllers_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(General_Controllers_Master);

void General_Controllers_Master::Awake() {
  if (!instance) instance = this;
}

void General_Controllers_Master::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

}  // namespace velmora
