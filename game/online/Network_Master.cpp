/*
 * Makes the first instance to wake reachable through a static reference and keeps its game object
 * alive across scene loads.
 */
#include "game/online/Network_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Network_Master);

void Network_Master::Awake() {
  if (!instance) instance = this;
}

void Network_Master::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace velmora
